/*
 * Walks through the new quests with IsNew as the only record of progress. Each call of
 * ShowNextNewQuest takes the first quest still marked, clears the mark and shows it; when none is
 * left the state goes idle. OnContinueClicked asks for the next one.
 */
#include "game/states/QuestUnlockedState.h"

#include "engine/runtime/Runtime.h"
#include "game/goals/Quest.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/ui/hud/HUDScreen.h"
#include "game/ui/quests/QuestUnlockedScreen.h"
#include "game/world/World.h"

namespace canopy {

Quest* QuestUnlockedState::FirstNewQuest(const World& world) {
    for (const auto& quest : world.Quests)
        if (quest && quest->IsNew) return quest.get();
    return nullptr;
}

void QuestUnlockedState::OnActivate() {
    if (QuestUnlockedScreen* screen = QuestUnlockedScreen::Existing())
        continueClick = screen->ContinueClickedSignal.Connect(this, &QuestUnlockedState::OnContinueClicked);
    ShowNextNewQuest();
}

void QuestUnlockedState::OnDeactivate() {
    continueClick.Reset();
    if (QuestUnlockedScreen* screen = QuestUnlockedScreen::Existing()) screen->Hide();
}

void QuestUnlockedState::OnActiveUpdate() { timeSinceLastQuestShow += GetRuntime().Time().DeltaTime(); }

void QuestUnlockedState::ShowNextNewQuest() {
    const auto& world = World::Instance();
    Quest* quest = world ? FirstNewQuest(*world) : nullptr;
    if (!quest) {
        if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
        return;
    }
    if (HUDScreen* hud = HUDScreen::Existing()) hud->ShowQuestAdded = true;
    // Restarted for every quest, so each popup gets its own minimum time.
    timeSinceLastQuestShow = 0.0f;
    QuestUnlockedScreen* screen = QuestUnlockedScreen::Instance();
    // Cleared before the call below, which would otherwise find the same quest forever. With three
    // new quests and no popup, it calls itself until all three are cleared, then goes idle.
    quest->IsNew = false;
    // Without the popup nobody could continue: the quest counts as shown.
    if (!screen) return ShowNextNewQuest();
    screen->Setup(quest);
    screen->Show();
}

void QuestUnlockedState::OnContinueClicked() {
    // A press after 0.3 seconds is dropped without restarting the timer, so another at 0.6 goes
    // through.
    if (timeSinceLastQuestShow < MIN_SHOW_TIME) return;
    if (QuestUnlockedScreen* screen = QuestUnlockedScreen::Existing()) screen->Hide();
    ShowNextNewQuest();
}

}  // namespace canopy
