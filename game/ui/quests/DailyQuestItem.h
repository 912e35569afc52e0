#pragma once
// The daily quest's panel of the quest log: its four requirement rows, the
// countdown to its limit, and its reward to earn, to collect or collected.
// It follows each new daily quest even while the log is closed.
//
// Nodes: "Timer", "Tasks/Task" (the row template), "Rewards/Uncompleted/Reward",
// "Rewards/Completed/Reward", "Rewards/Completed/CollectButton", "Rewards/Collected".

#include <memory>
#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/quests/QuestRewardGroups.h"
#include "game/ui/quests/QuestTaskItem.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class DailyQuest;
class RewardItem;

class DailyQuestItem : public engine::Component {
public:
    static constexpr int TIMER_UNITS = 2;

    Signal<> OnRewardCollectedSignal;
    Signal<QuestRequirement*> QuestRequirementClickedSignal;

    void Refresh();
    void RefreshTimer();
    // The collect button's press.
    void CollectReward();

    std::string TimerText() const;
    // Which reward group shows: "Uncompleted", "Completed" or "Collected".
    std::string RewardGroup() const;
    const QuestTaskContainer* Tasks() const { return tasks.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Text> timerTextField;
    QuestRewardGroups rewards;
    std::unique_ptr<QuestTaskContainer> tasks;
    engine::ConnectionGroup taskClicks;
    engine::ConnectionGroup heard;
};

}  // namespace canopy
