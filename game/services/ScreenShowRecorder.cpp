/*
 * Keeps a list of shown screens, latest last, and picks one as current; showing and hiding only
 * change that choice, and LateUpdate runs the current entry's action when it differs from the one
 * last seen. A screen shown and hidden between two late passes is therefore not reported, while a
 * screen uncovered by a closing popup is reported again.
 */
#include "game/services/ScreenShowRecorder.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/services/Analytics.h"
#include "game/ui/AbstractScreen.h"

namespace canopy {

void ScreenShowRecorder::DispatchScreenShow(const AbstractScreen<void>* screen, ScreenCategory category,
                                            const std::string& name, std::function<void()> overrideDispatchAction) {
    if (category == ScreenCategory::NONE || name == "NONE") return;
    if (!instance.Get()) {
        engine::SceneObject* object = engine::SceneObject::Create("ScreenShowRecorder");
        if (object) instance = object->AddComponent<ScreenShowRecorder>();
    }
    std::shared_ptr<ActiveScreen> entry;
    const auto found = std::find_if(screens.begin(), screens.end(), [&](const auto& e) {
        return e->Screen == screen && e->Category == category && e->Name == name;
    });
    // A repeated show reuses its entry, so the pointer comparison in LateUpdate sees no change and
    // does not report it twice.
    if (found != screens.end()) {
        entry = *found;
        screens.erase(found);
    } else {
        entry = std::make_shared<ActiveScreen>(ActiveScreen{screen, category, name, {}});
    }
    if (overrideDispatchAction) {
        entry->DispatchAction = std::move(overrideDispatchAction);
    } else {
        // A raw pointer, because an entry whose action held a shared pointer to itself would never
        // be freed.
        ActiveScreen* raw = entry.get();
        entry->DispatchAction = [raw] { Analytics::Service().DispatchUIScreenOpened(raw->Category, raw->Name); };
    }
    screens.push_back(entry);
    const bool popup = screen && screen->IsPopup();
    // A full screen shown beneath a current popup is listed but does not replace it.
    if (!current || popup || !current->Screen || !current->Screen->IsPopup()) current = entry;
}

void ScreenShowRecorder::DispatchScreenHide(const AbstractScreen<void>* screen) {
    const std::size_t before = screens.size();
    std::erase_if(screens, [&](const auto& e) { return e->Screen == screen; });
    if (screens.size() == before || !current || current->Screen != screen) return;
    current = nullptr;
    // The latest popup still open wins; without one, the screen shown last.
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        if ((*it)->Screen && (*it)->Screen->IsPopup()) {
            current = *it;
            return;
        }
    if (!screens.empty()) current = screens.back();
}

void ScreenShowRecorder::Reset() {
    screens.clear();
    current = nullptr;
    previousScreen = nullptr;
}

void ScreenShowRecorder::LateUpdate() {
    if (current == previousScreen) return;
    previousScreen = current;
    if (current && current->DispatchAction) current->DispatchAction();
}

}  // namespace canopy
