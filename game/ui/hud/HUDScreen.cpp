/*
 * Links the HUD's buttons to signals, keeps their badges in step with the world and runs the quest
 * tooltip. A table of entries ties each node name to a signal; binding fills in the button and
 * badge handles, and Awake needs those buttons in place to connect them. A press then travels from
 * the button through its entry's signal to whoever listens. OnShow decides whether the tooltip is
 * due and with which text, while Update refreshes the badges each frame and, for an added quest,
 * ends the announcement and schedules the hiding.
 */
#include "game/ui/hud/HUDScreen.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "game/core/RoutineHost.h"
#include "game/goals/Achievement.h"
#include "game/goals/DailyQuest.h"
#include "game/goals/FactablesLibrary.h"
#include "game/goals/Quest.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/AnimatedWidget.h"
#include "game/world/World.h"

namespace canopy {

void HUDScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "questAddedWidgetShowDuration", questAddedWidgetShowDuration);
}

// An entry's name is both its node name and the end of its translation key: "Water" binds
// Buttons/Water and labels it from UI/Screen/HUD/Water. A missing button skips its entry, which
// then gets neither badge nor label.
void HUDScreen::BindNodes(engine::UiBinder& bind) {
    for (Entry& entry : entries) {
        const std::string path = std::string("Buttons/") + entry.name;
        entry.button = bind.Get<AnimatedButton>(path);
        // Only some buttons carry a badge.
        AnimatedButton* button = entry.button.Get();
        if (!button) continue;
        if (engine::SceneObject* badge = button->GetSceneObject().FindByPath("Badge")) entry.badge = badge;
        if (engine::SceneObject* label = button->GetSceneObject().FindByPath("Label"))
            if (auto* text = label->GetComponent<engine::Text>())
                text->SetText(Localization::GetTranslation(std::string("UI/Screen/HUD/") + entry.name));
    }
    questTooltip = bind.Get<AnimatedWidget>("QuestTooltip");
    questTooltipTextField = bind.Get<engine::Text>("QuestTooltip/Text");
}

void HUDScreen::Awake() {
    AbstractScreen<HUDScreen>::Awake();
    for (Entry& entry : entries) {
        AnimatedButton* button = entry.button.Get();
        if (!button) continue;
        // The lambda keeps a bare pointer to a signal that is a member of this screen, so the
        // connection must not outlive the screen; OnDestroy drops it with buttonClicks.
        Signal<>* signal = &(this->*entry.signal);
        buttonClicks += button->OnClick.Connect([signal] { signal->Dispatch(); });
    }
}

void HUDScreen::Start() { SetBadge("Achievements", false); }

void HUDScreen::OnDestroy() {
    AbstractScreen<HUDScreen>::OnDestroy();
    buttonClicks.Reset();
}

HUDScreen::Entry* HUDScreen::Find(const std::string& name) {
    for (Entry& entry : entries)
        if (name == entry.name) return &entry;
    return nullptr;
}

const HUDScreen::Entry* HUDScreen::Find(const std::string& name) const {
    // Reuses the search above; the result goes out as a pointer to const, so the caller still
    // cannot change the entry.
    return const_cast<HUDScreen*>(this)->Find(name);
}

// An unknown name or an entry without a badge is passed over silently.
void HUDScreen::SetBadge(const std::string& name, bool on) {
    if (Entry* entry = Find(name))
        if (engine::SceneObject* badge = entry->badge.Get()) badge->SetActive(on);
}

bool HUDScreen::IsBadgeOn(const std::string& name) const {
    const Entry* entry = Find(name);
    const engine::SceneObject* badge = entry ? entry->badge.Get() : nullptr;
    return badge && badge->ActiveSelf();
}

bool HUDScreen::IsTooltipShown() const {
    const AnimatedWidget* tooltip = questTooltip.Get();
    return tooltip && tooltip->GetSceneObject().ActiveSelf() && tooltip->IsShowing();
}

std::string HUDScreen::TooltipText() const {
    const engine::Text* text = questTooltipTextField.Get();
    return text ? text->GetText() : std::string();
}

void HUDScreen::UpdateAlertWidgets() {
    const auto& world = World::Instance();
    // Without a world the badges keep their last state.
    if (!world) return;
    SetBadge("Fauna", FactablesLibrary::IsAnyRewardPending());
    // An empty std::function throws when called, so it is tested first.
    SetBadge("Newsfeed", HasNewNews && HasNewNews());
    SetBadge("Achievements", std::any_of(world->Achievements.begin(), world->Achievements.end(),
                                         [](const auto& achievement) { return achievement && achievement->IsReadyForCollection(); }));
    const auto& daily = world->DailyQuest;
    const bool dailyDue = daily && daily->CanBeCompleted() && !daily->IsCompleted;
    // A quest in the list also raises the badge by being new; the daily quest does so just when it
    // can be completed and is not completed yet.
    SetBadge("Quest", dailyDue || std::any_of(world->Quests.begin(), world->Quests.end(), [](const auto& quest) {
                          return quest && (quest->IsNew || quest->CanBeCompleted());
                      }));
}

void HUDScreen::OnShow() {
    GetSceneObject().SetActive(true);
    timeShown = 0.0f;
    UpdateAlertWidgets();
    // A hide still pending from an earlier show would otherwise close the tooltip that this show
    // may open.
    if (questAddedDelayRoutine) {
        RoutineHost::Stop(questAddedDelayRoutine);
        questAddedDelayRoutine = {};
    }
    const auto& world = World::Instance();
    ShowQuestCompleted = world && std::any_of(world->Quests.begin(), world->Quests.end(), [](const auto& quest) {
                             return quest && !quest->IsCompletionShowed && quest->CanBeCompleted();
                         });
    AnimatedWidget* tooltip = questTooltip.Get();
    if (!tooltip) return;
    const bool due = ShowQuestAdded || ShowQuestCompleted;
    tooltip->GetSceneObject().SetActive(due);
    if (!due) return;
    tooltip->Show();
    // When both flags are set, the completed text wins over the added one.
    if (engine::Text* text = questTooltipTextField.Get())
        text->SetText(Localization::GetTranslation(ShowQuestCompleted ? "UI/Screen/HUD/QuestCompleted"
                                                                      : "UI/Screen/HUD/QuestAdded"));
}

void HUDScreen::OnHide() { GetSceneObject().SetActive(false); }

void HUDScreen::Update() {
    UpdateAlertWidgets();
    timeShown += GetRuntime().Time().DeltaTime();
    AnimatedWidget* tooltip = questTooltip.Get();
    // timeShown restarts at each show. With a ShowDelay of 0.5 and a ShowDuration of 0.5, this is
    // passed once more than 1.0 has gone by; a questAddedWidgetShowDuration of 2 then puts the
    // hide at about 3.
    if (!ShowQuestAdded || !tooltip || timeShown <= tooltip->ShowDelay + tooltip->ShowDuration) return;
    ShowQuestAdded = false;
    ShowQuestCompleted = false;
    // Quests that can be completed by now count as announced, so the next OnShow does not raise
    // ShowQuestCompleted for them again.
    if (const auto& world = World::Instance())
        for (const auto& quest : world->Quests)
            if (quest && !quest->IsCompletionShowed && quest->CanBeCompleted()) quest->IsCompletionShowed = true;
    // The delayed call holds a handle, as the tooltip may be gone by the time it runs.
    engine::Handle<AnimatedWidget> handle(tooltip);
    questAddedDelayRoutine = RoutineHost::Delay(
        questAddedWidgetShowDuration,
        [handle] {
            if (AnimatedWidget* widget = handle.Get()) widget->Hide();
        },
        true, false);
}

}  // namespace canopy
