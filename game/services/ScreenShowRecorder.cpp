#include "game/services/ScreenShowRecorder.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/services/Analytics.h"

namespace canopy {

void ScreenShowRecorder::DispatchScreenShow(engine::Component* screen, bool isPopup, ScreenCategory category,
                                            ScreenName name, std::function<void()> overrideDispatchAction) {
    DispatchScreenShow(screen, isPopup, category, std::string(ToString(name)), std::move(overrideDispatchAction));
}

void ScreenShowRecorder::DispatchScreenShow(engine::Component* screen, bool isPopup, ScreenCategory category,
                                            const std::string& name, std::function<void()> overrideDispatchAction) {
    if (category == ScreenCategory::NONE || name == "NONE") return;
    EnsureInstance();

    std::shared_ptr<ActiveScreen> entry;
    const auto found = std::find_if(screens.begin(), screens.end(), [&](const auto& candidate) {
        return candidate->Screen.Get() == screen && candidate->Category == category && candidate->Name == name;
    });
    if (found != screens.end()) {
        entry = *found;
        screens.erase(found);
    } else {
        entry = std::make_shared<ActiveScreen>();
        entry->Screen = screen;
        entry->IsPopup = isPopup;
        entry->Category = category;
        entry->Name = name;
    }
    if (overrideDispatchAction) {
        entry->DispatchAction = std::move(overrideDispatchAction);
    } else {
        entry->DispatchAction = [category, name] { Analytics::Service().DispatchUIScreenOpened(category, name); };
    }
    screens.push_back(entry);

    if (!current || isPopup || !current->IsPopup) current = entry;
}

void ScreenShowRecorder::DispatchScreenHide(engine::Component* screen) {
    const auto before = screens.size();
    std::erase_if(screens, [&](const auto& entry) { return entry->Screen.Get() == screen; });
    if (screens.size() == before || !current || current->Screen.Get() != screen) return;
    current = LastPopupOrLast();
}

std::shared_ptr<ScreenShowRecorder::ActiveScreen> ScreenShowRecorder::LastPopupOrLast() {
    const auto popup =
        std::find_if(screens.rbegin(), screens.rend(), [](const auto& entry) { return entry->IsPopup; });
    if (popup != screens.rend()) return *popup;
    return screens.empty() ? nullptr : screens.back();
}

std::vector<const ScreenShowRecorder::ActiveScreen*> ScreenShowRecorder::Screens() {
    std::vector<const ActiveScreen*> entries;
    for (const auto& entry : screens) entries.push_back(entry.get());
    return entries;
}

void ScreenShowRecorder::ResetForRestart() {
    screens.clear();
    current = nullptr;
    previousScreen = nullptr;
}

void ScreenShowRecorder::EnsureInstance() {
    if (instance || !engine::Runtime::CurrentOrNull()) return;
    engine::SceneObject* object = engine::SceneObject::Create("ScreenShowRecorder");
    instance = object ? object->AddComponent<ScreenShowRecorder>() : nullptr;
}

void ScreenShowRecorder::LateUpdate() {
    if (current == previousScreen) return;
    previousScreen = current;
    if (previousScreen && previousScreen->DispatchAction) previousScreen->DispatchAction();
}

}  // namespace canopy
