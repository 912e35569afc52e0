// Quests: when the world starts or skips a quest type, how a dependency
// releases its follower, auto-completion, collecting the reward, and which
// saved quests the load drops.

#include <functional>

#include "game/core/EventBus.h"
#include "game/core/startup/SceneObjectLinker.h"
#include "game/goals/ItemQuestRequirement.h"
#include "game/goals/Quest.h"
#include "game/goals/QuestRequirement.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/save/SnapshotMigrator.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "tests/game/goals/QuestFixture.h"

namespace goals_test {
namespace {

using canopy::EventBus;
using canopy::ItemSource;
using canopy::Quest;
using canopy::QuestType;
using nlohmann::json;

// Started means the quest runs in the world. Skipped means its type is marked completed without a
// quest ever being added. Waits means neither has happened, so the type can still start later.
enum class Outcome { Started, Skipped, Waits };

// One quest type "Q" authored with the case's fields, after the case's
// world preparation; then one UpdateQuests.
struct StartCase {
    const char* name;
    // A function and not plain JSON, because a case may have to author assets for their guids and
    // prepare the world before its fields can be written.
    std::function<json(QuestFixture&)> fields;
    // The world's experience level, set before the first update.
    int level;
    Outcome outcome;
};

class QuestStartTest : public QuestFixture, public ::testing::WithParamInterface<StartCase> {};

// The rows draw the line between waiting and skipping. A level, key or character that is still
// missing makes a type wait, since it may come later. A goal already met or overtaken makes it
// skip, since there is nothing left to play.
const StartCase START_CASES[] = {
    {"an_open_goal_starts", [](QuestFixture& f) { return json{{"requirements", {f.CollectItem(f.Item("Wood"), 3)}}}; },
     1, Outcome::Started},
    {"below_the_required_level_it_waits",
     [](QuestFixture& f) { return json{{"requiredLevel", 3}, {"requirements", {f.CollectItem(f.Item("Wood"), 3)}}}; }, 2,
     Outcome::Waits},
    {"first_met_at_the_level_it_stops_at_it_is_skipped",
     [](QuestFixture& f) {
         // The limit is inclusive: at level 5 a limit of 5 already skips the quest.
         return json{{"DontStartQuestAfterLevel", 5}, {"requirements", {f.CollectItem(f.Item("Wood"), 3)}}};
     },
     5, Outcome::Skipped},
    {"without_requirements_it_is_skipped", [](QuestFixture&) { return json{{"requirements", json::array()}}; }, 1,
     Outcome::Skipped},
    {"a_target_of_zero_is_met_already",
     [](QuestFixture& f) { return json{{"requirements", {f.CollectItem(f.Item("Wood"), 0)}}}; }, 1, Outcome::Skipped},
    {"overtaken_by_a_completed_quest_it_is_skipped",
     [](QuestFixture& f) {
         const QuestType* later = f.AuthorQuest("Later", {{"requirements", {f.CollectItem(f.Item("Stone"), 9)}}});
         // Setting the key directly makes the later quest count as completed without it having
         // run.
         f.world->Progression.SetKey(later->CompletedProgressionKey());
         return json{{"DontStartAfterQuestsCompleted", {later->Guid()}},
                     {"requirements", {f.CollectItem(f.Item("Wood"), 3)}}};
     },
     1, Outcome::Skipped},
    {"a_met_auto_completing_goal_skips_it",
     [](QuestFixture& f) {
         // The hut at stage 2 meets the target of 2. The wood is still missing, yet one met
         // requirement with auto-completion is enough to skip the whole quest.
         const auto hut = f.Landmark("Hut", 2);
         return json{{"requirements", {f.CollectItem(f.Item("Wood"), 3), f.ReachStage(*hut, 2, true)}}};
     },
     1, Outcome::Skipped},
    {"a_missing_key_makes_it_wait",
     [](QuestFixture& f) {
         return json{{"requiredProgressionKeys", {"story-key"}}, {"requirements", {f.CollectItem(f.Item("Wood"), 3)}}};
     },
     1, Outcome::Waits},
    {"a_held_key_lets_it_start",
     [](QuestFixture& f) {
         f.world->Progression.SetKey(canopy::ProgressionKey("story-key"));
         return json{{"requiredProgressionKeys", {"story-key"}}, {"requirements", {f.CollectItem(f.Item("Wood"), 3)}}};
     },
     1, Outcome::Started},
    {"a_missing_character_makes_it_wait",
     [](QuestFixture& f) {
         // The character type is authored so that the quest can refer to it, but no such character
         // is put into the world.
         const auto* builder = f.Asset<canopy::CharacterType>("Characters/Builder", "CharacterType", json::object());
         return json{{"requiredCharacters", {builder->Guid()}}, {"requirements", {f.CollectItem(f.Item("Wood"), 3)}}};
     },
     1, Outcome::Waits},
    {"a_present_character_lets_it_start",
     [](QuestFixture& f) {
         const auto* builder = f.Asset<canopy::CharacterType>("Characters/Builder", "CharacterType", json::object());
         // The next row's counterpart of a held key: the condition asks for a character in the
         // world, not just for its type.
         f.world->AddCharacter(std::make_shared<canopy::Character>(builder));
         return json{{"requiredCharacters", {builder->Guid()}}, {"requirements", {f.CollectItem(f.Item("Wood"), 3)}}};
     },
     1, Outcome::Started},
};

INSTANTIATE_TEST_SUITE_P(QuestStart, QuestStartTest, ::testing::ValuesIn(START_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(QuestStartTest, TheFirstTickStartsSkipsOrWaits) {
    const StartCase& c = GetParam();
    const auto* coins = Item("Coins");
    json fields = c.fields(*this);
    // Added to each case, so that the check for zero coins at the end has a reward that could
    // wrongly have been paid.
    fields["Reward"] = {{"itemType", coins->Guid()}, {"amount", 10}};
    const QuestType* type = AuthorQuest("Q", fields);
    world->ExperienceLevel = c.level;
    int added = 0;
    // Compares the type because a case may author other quests as well, and those must not be
    // counted.
    EventBus::OnQuestAddedSignal.AddListener([&](Quest* quest) { added += quest->QuestType == type; });

    world->UpdateQuests();
    // If an update started the type again, the listener would have counted two quests and not one.
    world->UpdateQuests();  // a second tick changes nothing

    EXPECT_EQ(world->GetQuest(type) != nullptr, c.outcome == Outcome::Started);
    EXPECT_EQ(added, c.outcome == Outcome::Started ? 1 : 0);
    // Together with the two checks above this tells the outcomes apart: a waiting type has neither
    // a quest nor a key.
    EXPECT_EQ(Completed(type), c.outcome == Outcome::Skipped);
    EXPECT_EQ(world->Inventory.GetAmount(coins), 0) << "a skipped quest pays nothing";
}

TEST_F(QuestFixture, ADependencyReleasesItsFollowerOnceItsGoalIsMetBeforeItsRewardIsCollected) {
    const auto* wood = Item("Wood");
    const auto* coins = Item("Coins");
    const QuestType* first = AuthorQuest("A", {{"requirements", {CollectItem(wood, 2)}},
                                         {"Reward", {{"itemType", coins->Guid()}, {"amount", 10}}}});
    // The follower counts the same wood but needs 5, so it cannot be complete itself when it is
    // released.
    const QuestType* follower = AuthorQuest("B", {{"dependencies", {first->Guid()}}, {"requirements", {CollectItem(wood, 5)}}});

    world->UpdateQuests();
    ASSERT_NE(world->GetQuest(first), nullptr);
    EXPECT_EQ(world->GetQuest(follower), nullptr);

    // One of two: the first quest is running but not met, so the follower still has to wait.
    world->Inventory.Add(wood, 1, ItemSource::Debug);
    world->UpdateQuests();
    EXPECT_EQ(world->GetQuest(follower), nullptr);

    // The second piece meets the goal. The update after it is what releases the follower, while
    // the first quest stays in the world with its reward uncollected.
    world->Inventory.Add(wood, 1, ItemSource::Debug);
    world->UpdateQuests();
    Quest* running = world->GetQuest(first);
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->CanBeCompleted());
    EXPECT_FALSE(running->IsRewardCollected);
    ASSERT_NE(world->GetQuest(follower), nullptr);

    // Collecting sets the completion key and pays. The 10 coins are in the inventory right after
    // the call, with no update in between.
    running->CollectReward({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(running->IsRewardCollected);
    EXPECT_TRUE(Completed(first));
    EXPECT_EQ(world->Inventory.GetAmount(coins), 10);
    EXPECT_TRUE(world->Collectables.empty()) << "the pickups are collected at once";
    EXPECT_EQ(t.analytics->events.back(), "questCompleted");

    // Collected, it never starts again, even once the log has dropped it.
    running->Dispose(*world);
    // The quest is gone from the world, but its completion key remains, so the type is not taken
    // for a new one. The pointer to the disposed quest must not be used from here on.
    world->UpdateQuests();
    EXPECT_EQ(world->GetQuest(first), nullptr);
}

TEST_F(QuestFixture, ARunningQuestWhoseAutoCompletingGoalTheWorldMeetsIsForceCompleted) {
    const auto hut = Landmark("Hut", 0);
    // Two requirements of which only the second completes the quest on its own. With no wood and
    // the hut at stage 0, neither is met at the start, so the quest is started and not skipped.
    const QuestType* type = AuthorQuest("Q", {{"requirements", {CollectItem(Item("Wood"), 5), ReachStage(*hut, 2, true)}}});
    world->UpdateQuests();
    Quest* quest = world->GetQuest(type);
    ASSERT_NE(quest, nullptr);
    EXPECT_FALSE(quest->CanBeCompleted());

    // Goes past the target of 2, as a stage beyond it counts as well. It takes the next update to
    // carry this over to the quest.
    hut->StageIndex = 3;
    world->UpdateQuests();
    EXPECT_TRUE(quest->CanBeCompleted());
    // The wood requirement is forced too, though it stands at 0 of 5; that is how the whole quest
    // becomes completable.
    for (const auto& requirement : quest->Requirements) EXPECT_TRUE(requirement->forcedCompletion);
    EXPECT_FALSE(Completed(type)) << "its reward is still to be collected";
}

TEST_F(QuestFixture, TheLoadDropsQuestsThatNoLongerFitAndStartsTheRestListening) {
    const auto* wood = Item("Wood");
    const QuestType* kept = AuthorQuest("Kept", {{"requirements", {CollectItem(wood, 5)}}});
    const QuestType* high = AuthorQuest("High", {{"requiredLevel", 9}, {"requirements", {CollectItem(wood, 5)}}});
    // Stage 4 is beyond the target of 2, so the auto-completing goal below is met before the load
    // begins.
    const auto hut = Landmark("Hut", 4);
    const QuestType* overtaken = AuthorQuest("Overtaken", {{"requirements", {ReachStage(*hut, 2, true)}}});
    const QuestType* changed = AuthorQuest("Changed", {{"requirements", {CollectItem(wood, 5)}}});
    const QuestType* paid = AuthorQuest("Paid", {{"requirements", {CollectItem(wood, 5)}}});

    // Puts the quest straight into the world's list, as a load would, past the checks UpdateQuests
    // makes before it starts one.
    const auto add = [&](const QuestType* type) {
        auto quest = std::make_shared<Quest>(type);
        world->Quests.push_back(quest);
        return quest;
    };
    const auto keptQuest = add(kept);
    // From here on each quest has its own reason to be dropped: no type, a required level of 9, a
    // goal already met, requirements that differ from the type, and a reward already collected.
    add(nullptr);
    add(high);
    add(overtaken);
    // The extra requirement is not listed by the type, so the saved quest no longer matches it.
    add(changed)->Requirements.push_back(std::make_shared<canopy::ItemQuestRequirement>());
    add(paid)->IsRewardCollected = true;

    canopy::SceneObjectLinker(*world).InitializeQuests();

    ASSERT_EQ(world->Quests.size(), 1u);
    EXPECT_EQ(world->Quests.front(), keptQuest);
    // Added after the load step, so the count of 2 can come only from a requirement that is
    // listening.
    world->Inventory.Add(wood, 2, ItemSource::Debug);
    auto* counter = dynamic_cast<canopy::ItemQuestRequirement*>(keptQuest->Requirements.front().get());
    EXPECT_EQ(counter->CurrentAmount(), 2) << "the kept quest listens again";

    // The overtaken type is marked completed, without a quest, by the next tick.
    world->UpdateQuests();
    // Dropping the quest does not mark its type. The update meets it like a new one, finds the
    // goal met and skips it.
    EXPECT_TRUE(Completed(overtaken));
    EXPECT_EQ(world->GetQuest(overtaken), nullptr);
}

TEST_F(QuestFixture, ASavedQuestComesBackWithItsFlagsCountersAndForcedCompletion) {
    const auto* wood = Item("Wood");
    const auto hut = Landmark("Hut", 1, "hut-view");
    // The stage goal does not auto-complete, and the hut at stage 1 is short of its target of 3,
    // so the quest starts and stays open.
    const QuestType* type = AuthorQuest("Q", {{"requirements", {CollectItem(wood, 5), ReachStage(*hut, 3, false)}}});
    world->UpdateQuests();
    Quest* quest = world->GetQuest(type);
    ASSERT_NE(quest, nullptr);
    world->Inventory.Add(wood, 3, ItemSource::Debug);
    // Only the second requirement is forced, so the load has to restore the flag for each
    // requirement separately.
    quest->Requirements[1]->ForceComplete();
    // The two flags get opposite values, so mixing them up on the way would show.
    quest->IsNew = false;
    quest->IsCompletionShowed = true;

    const canopy::Snapshot snapshot(world, canopy::SnapshotMigrator::CURRENT_MIGRATION_VERSION);
    // The whole trip runs in memory: the world is written out and read back as a second world
    // beside the first.
    const auto loaded = canopy::Serialization::DeserializeSnapshot(canopy::Serialization::Serialize(snapshot));
    ASSERT_TRUE(loaded && loaded->World);
    ASSERT_EQ(loaded->World->Quests.size(), 1u);
    const Quest& back = *loaded->World->Quests.front();
    // Compares addresses: the loaded quest has to point to the same loaded asset, not to a copy of
    // it.
    EXPECT_EQ(back.QuestType, type);
    EXPECT_FALSE(back.IsNew);
    EXPECT_TRUE(back.IsCompletionShowed);
    EXPECT_FALSE(back.IsRewardCollected);
    EXPECT_TRUE(back.HasSameRequirementsAtQuestType());
    const auto* counter = dynamic_cast<const canopy::ItemQuestRequirement*>(back.Requirements[0].get());
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->ItemType, wood);
    // Three of five: the progress is restored from the save, not counted again from new events.
    EXPECT_EQ(counter->CurrentAmount(), 3);
    EXPECT_EQ(counter->AmountNeeded(), 5);
    EXPECT_FALSE(counter->forcedCompletion);
    EXPECT_TRUE(back.Requirements[1]->forcedCompletion);
    // Stage 1 of 3 would not be enough, so this answer comes from the restored flag.
    EXPECT_TRUE(back.Requirements[1]->IsCompleted());
}

}  // namespace
}  // namespace goals_test
