#pragma once
// The card of one quest type in the quest log: title and picture, locked
// with its level while the quest has not started, else its requirement rows
// and the reward in one of three groups (to earn, to collect with the
// collect button, collected). The new-quest popup shows one too.
//
// Nodes: "Header/Title", "Header/Image", "Tasks/Task" (the row template),
// "Locked" with "Locked/Text", and under "Rewards/": "Uncompleted/Reward",
// "Completed/Reward" (both RewardItem), "Completed/CollectButton", "Collected".
// A card locked only by earlier quests, not by the level, says so instead of
// naming a level already reached.

#include <memory>
#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/Listwright/ContainerItem.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "game/ui/quests/QuestRewardGroups.h"
#include "game/ui/quests/QuestTaskItem.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class Quest;
class QuestType;
class RewardItem;

class QuestScreenItem : public Listwright::ContainerItem<const QuestType*> {
public:
    Signal<QuestRequirement*> QuestRequirementClicked;

    // authored: the term of the locked line, "{level}" filled in
    std::string levelLockedText = "UI/Screen/Quests/LockedAtLevel";
    std::string questLockedText = "UI/Screen/Quests/LockedByQuests";

    void OnSetup(const QuestType* const& type) override;
    void OnDispose() override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    // The collect button's press: pays the reward and shows the card collected.
    void CollectReward();

    Quest* ShownQuest() const { return quest; }
    bool IsLocked() const { return quest == nullptr; }
    // Which reward group shows: "Uncompleted", "Completed" or "Collected".
    std::string RewardGroup() const;
    const QuestTaskContainer* Tasks() const { return tasks.get(); }

protected:
    void OnDestroy() override;

private:
    void Bind();
    void ShowHeader(const QuestType& type);
    // The rows and the reward group of a running quest.
    void ShowRunning();

    bool bound = false;
    Quest* quest = nullptr;
    engine::Handle<engine::Text> titleTextField;
    engine::Handle<engine::UiImage> questImage;
    engine::Handle<QuestTaskItem> questTaskItemTemplate;
    engine::Handle<engine::SceneObject> lockedImage;
    engine::Handle<engine::Text> lockedTextField;
    QuestRewardGroups rewards;
    std::unique_ptr<QuestTaskContainer> tasks;
    engine::ConnectionGroup taskClicks;
    engine::ScopedConnection collectClick;
};

using QuestCardContainer = Listwright::FastContainer<QuestScreenItem, const QuestType*>;

}  // namespace canopy
