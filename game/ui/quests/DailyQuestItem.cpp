/*
 * Draws the daily quest's panel from the world's current daily quest, which is looked up afresh on
 * each call and not kept. Awake binds the nodes and connects the button and the new-quest event;
 * from then on that event, the quest log or a collected reward leads to Refresh, which redraws
 * rewards, requirement rows and countdown together. RefreshTimer redraws the countdown alone. Row
 * taps leave through QuestRequirementClickedSignal.
 */
#include "game/ui/quests/DailyQuestItem.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/quests/QuestCardParts.h"
#include "engine/ui/Text.h"
#include "game/core/EventBus.h"
#include "game/core/StringHelper.h"
#include "game/goals/DailyQuest.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/RewardItem.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {

using namespace QuestCardParts;

namespace {

DailyQuest* TheDailyQuest() {
    const auto& world = World::Instance();
    return world ? world->DailyQuest.get() : nullptr;
}

}  // namespace

void DailyQuestItem::Awake() {
    engine::SceneObject& root = GetSceneObject();
    timerTextField = Part<engine::Text>(root, "Timer");
    rewards.Bind(root);
    Caption(root, "Title", "UI/Screen/Quests/Daily");
    if (QuestTaskItem* row = Part<QuestTaskItem>(root, "Tasks/Task")) tasks = std::make_unique<QuestTaskContainer>(row);
    if (AnimatedButton* button = rewards.CollectButton()) heard += button->OnClick.Connect([this] { CollectReward(); });
    heard += EventBus::OnNewDailyQuestSignal.Connect([this] { Refresh(); });
}

// The connected lambdas capture this, so both groups must let go before the component is gone.
void DailyQuestItem::OnDestroy() {
    heard.Reset();
    taskClicks.Reset();
}

void DailyQuestItem::Refresh() {
    DailyQuest* quest = TheDailyQuest();
    if (!quest) return;
    const bool completable = quest->CanBeCompleted();
    const bool done = quest->IsCompleted;
    rewards.Show(completable, done);
    if (const ItemReward* reward = quest->Reward()) {
        for (RewardItem* item : rewards.RewardItems())
            if (item) item->Setup(reward->Clone());
    }
    // ForwardTaskClicks adds a connection per row on each call, so the earlier ones go first;
    // otherwise a reused row would dispatch one tap twice after a second Refresh.
    taskClicks.Reset();
    if (tasks) {
        tasks->UpdateContainer(quest->Requirements, false);
        ForwardTaskClicks(*tasks, QuestRequirementClickedSignal, taskClicks);
    }
    RefreshTimer();
}

void DailyQuestItem::RefreshTimer() {
    DailyQuest* quest = TheDailyQuest();
    engine::Text* text = timerTextField.Get();
    if (!quest || !text) return;
    const double left = quest->TimeLimitDate.SecondsSince(GetRuntime().GetClock().LocalNow());
    text->SetText(StringHelper::GetCountdownText(static_cast<float>(left), TIMER_UNITS, true));
}

void DailyQuestItem::CollectReward() {
    DailyQuest* quest = TheDailyQuest();
    // Tested again at the press, since the button shows the state of the last Refresh and the
    // quest may have changed since.
    if (!quest || quest->IsCompleted || !quest->CanBeCompleted()) return;
    const engine::Vector3 at = CameraView::Exists() ? CameraView::Instance()->LookAtPosition() : engine::Vector3(0.0f);
    quest->CollectReward(at);
    // Listeners run before the redraw, while the panel still shows the group with the collect
    // button.
    OnRewardCollectedSignal.Dispatch();
    Refresh();
}

std::string DailyQuestItem::TimerText() const {
    const engine::Text* text = timerTextField.Get();
    return text ? text->GetText() : std::string();
}

std::string DailyQuestItem::RewardGroup() const {
    return rewards.Shown();
}

}  // namespace canopy
