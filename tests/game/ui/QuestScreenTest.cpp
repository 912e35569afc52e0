// The quest log on screen: the cards' order, their rows' progress, the
// collect button paying the reward, a locked card that starts running while
// the log is open, and the daily quest's panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/EventBus.h"
#include "game/economy/ItemType.h"
#include "game/core/StringHelper.h"
#include "game/goals/DailyQuest.h"
#include "game/goals/ItemQuestRequirement.h"
#include "game/goals/Quest.h"
#include "game/goals/QuestRequirement.h"
#include "game/goals/QuestType.h"
#include "game/ui/quests/DailyQuestItem.h"
#include "game/ui/quests/QuestScreen.h"
#include "game/ui/quests/QuestScreenItem.h"
#include "game/ui/quests/QuestTaskItem.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/AnimatedButtonMediator.h"
#include "game/world/World.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using namespace hud_test;
using namespace canopy;
using testing_support::WorldFixture;

// A requirement that tests the world rather than counting.
class FlagRequirement : public QuestRequirement {
public:
    // Setting this raises no signal, so a test that changes it has to call UpdateQuests or Refresh
    // before the screen can show the change.
    bool met = false;
    std::string Label() const override { return "flag"; }
    std::string Icon() const override { return ""; }

protected:
    // With no count behind it, such a requirement reads 0/1 until it is met and 1/1 afterwards.
    bool isCompleted() const override { return met; }
    void OnInitialize() override {}
    void OnDispose() override {}
    // A clone starts unmet and does not follow this object's flag.
    std::shared_ptr<QuestRequirement> CreateClone() const override { return std::make_shared<FlagRequirement>(); }
};

json RewardTile(const std::string& name) {
    return Node(name, {Image(), {{"$type", "RewardItem"}}}, {Node("Icon", {Image()}), Label("Amount")});
}

// The three groups under Rewards stand for the stages of a quest, and RewardGroup() gives the name
// of the current one. The tests reach the collect button through these names, so renaming a node
// here breaks them.
json Card() {
    json row = Node("Task", {{{"$type", "QuestTaskItem"}}},
                    {Button("SpotButton"), Node("Icon", {Image()}), Label("Description"), Node("Progress", {Image()}, {Label("Text")}),
                     Node("Separator", {Image()})},
                    false);
    return Node("Quest", {Image(), {{"$type", "QuestScreenItem"}}},
                {Node("Header", json::array(), {Node("Image", {Image()}), Label("Title")}),
                 Node("Locked", {Image()}, {Label("Text")}), Node("Tasks", json::array(), {row}),
                 Node("Rewards", json::array(),
                      {Node("Uncompleted", json::array(), {RewardTile("Reward"), Label("Label")}),
                       Node("Completed", json::array(), {RewardTile("Reward"), Button("CollectButton")}),
                       Node("Collected", json::array(), {Label("Text")})})},
                false);
}

// The row uses the same component as a card's row but has no Icon and no Separator, so
// QuestTaskItem must work without them.
json Daily() {
    json row = Node("Task", {{{"$type", "QuestTaskItem"}}}, {Button("SpotButton"), Label("Description"), Node("Progress", {Image()}, {Label("Text")})},
                    false);
    return Node("Daily", {{{"$type", "DailyQuestItem"}}},
                {Label("Title"), Label("Timer"), Node("Tasks", json::array(), {row}),
                 Node("Rewards", json::array(),
                      {Node("Uncompleted", json::array(), {RewardTile("Reward")}),
                       Node("Completed", json::array(), {RewardTile("Reward"), Button("CollectButton")}),
                       Node("Collected", json::array(), {Label("Text")})})});
}

class QuestScreenTest : public ::testing::Test {
protected:
    // Level 4 lies between the levels the tests use: quests at 1 and 3 are within reach, those at
    // 9 are not.
    QuestScreenTest() { f.world->ExperienceLevel = 4; }

    // The counter gives each type a guid of its own. The first ends in 100000000001, and the large
    // base keeps that last group at the twelve digits a guid needs. Every type pays 3 wood.
    const QuestType* Type(const std::string& name, int level, bool shownLocked = false) {
        return f.Asset<QuestType>("Quests/" + name,
                                  {{"$type", "QuestType"},
                                   {"guid", "edededed-0000-4000-8000-" + std::to_string(100000000000 + ++types)},
                                   {"requiredLevel", level},
                                   {"showWhileUnavailable", shownLocked},
                                   {"Reward", {{"itemType", WorldFixture::WOOD}, {"amount", 3}}}});
    }
    // The requirements are in place and the quest is in the world before Initialize runs. Nothing
    // is sent on the event bus from here, so a test whose log is already open dispatches
    // OnQuestAddedSignal itself.
    std::shared_ptr<Quest> Start(const QuestType* type, std::vector<std::shared_ptr<QuestRequirement>> requirements) {
        auto quest = std::make_shared<Quest>(type);
        quest->Requirements = std::move(requirements);
        f.world->Quests.push_back(quest);
        quest->Initialize();
        return quest;
    }
    std::shared_ptr<ItemQuestRequirement> Wood(int needed) {
        auto wood = std::make_shared<ItemQuestRequirement>();
        wood->ItemType = f.Find<ItemType>(WorldFixture::WOOD);
        wood->amountNeeded = needed;
        return wood;
    }
    // Makes and shows a new log, so whatever it should list from the start has to be in the world
    // before this call. The daily panel and the pattern for the cards sit side by side under
    // Content.
    QuestScreen* Log() {
        QuestScreen* screen = f.Screen<QuestScreen>(
            "QuestScreen", {{{"$type", "QuestScreen"}}},
            {Button("Background"), Button("CloseButton"),
             Node("Panel", json::array(),
                  {Label("Title"), Node("List", json::array(), {Node("Content", json::array(), {Daily(), Card()})})})});
        screen->Show();
        return screen;
    }
    // The texts come in the order of the card's rows, which the tests expect to be the order of
    // the quest's requirements.
    static std::vector<std::string> Progress(const QuestScreenItem& card) {
        std::vector<std::string> shown;
        for (const QuestTaskItem* row : card.Tasks()->Items()) shown.push_back(row->Progress());
        return shown;
    }

    HudFixture f;
    int types = 0;
};

TEST_F(QuestScreenTest, RunningQuestsComeByLevelThenTheLockedOnesListedWhileUnavailable) {
    const QuestType* late = Type("Late", 5);
    const QuestType* early = Type("Early", 3);
    const QuestType* locked = Type("Locked", 9, true);
    // The result is not needed: it is enough that the type is among QuestType::All(), from which
    // the listing must leave it out.
    Type("Hidden", 9, false);
    const QuestType* done = Type("Done", 9, true);
    // Done would be listed as locked, just like Locked, were it not for this key that marks it as
    // completed.
    f.world->Progression.SetKey(done->CompletedProgressionKey());
    Start(late, {});
    Start(early, {});
    // Late needs level 5 while the player has 4, yet it stands with the running quests: once
    // started, a quest is no longer held back by its level.
    const std::vector<const QuestType*> expected = {early, late, locked};
    EXPECT_EQ(QuestScreen::ListedTypes(*f.world, QuestType::All()), expected)
        << "a quest at level 3 started after one at level 5 is listed first";
}

TEST_F(QuestScreenTest, RowsShowTheirProgressAndCollectingPaysTheRewardOnce) {
    auto wood = Wood(5);
    auto flag = std::make_shared<FlagRequirement>();
    auto quest = Start(Type("Gather", 1), {wood, flag});
    f.world->Inventory.Add(f.Find<ItemType>(WorldFixture::WOOD), 2, ItemSource::Clear);
    QuestScreen* log = Log();
    ASSERT_EQ(log->Cards().size(), 1u);
    QuestScreenItem& card = *log->Cards().front();
    EXPECT_EQ(Progress(card), (std::vector<std::string>{"2/5", "0/1"}));
    EXPECT_EQ(card.RewardGroup(), "Uncompleted");
    EXPECT_FALSE(log->Daily()->GetSceneObject().ActiveSelf()) << "without a daily quest its panel is hidden";

    f.world->Inventory.Add(f.Find<ItemType>(WorldFixture::WOOD), 3, ItemSource::Clear);
    flag->met = true;
    // The flag changed silently, so the log is told to look again. The wood now stands at 2 + 3 =
    // 5 of 5.
    log->UpdateQuests();
    // The card is fetched again, as the update may have set the cards up anew and the earlier
    // reference need not be the one on screen.
    QuestScreenItem& ready = *log->Cards().front();
    EXPECT_EQ(Progress(ready), (std::vector<std::string>{"5/5", "1/1"}));
    EXPECT_EQ(ready.RewardGroup(), "Completed");

    // Read after the last wood was added, so the later difference is the reward alone. That it
    // comes to exactly 3 also shows that collecting does not take away the 5 wood the quest asked
    // for.
    const int held = f.world->Inventory.GetAmount(f.Find<ItemType>(WorldFixture::WOOD));
    auto* collect = ready.GetSceneObject().FindByPath("Rewards/Completed/CollectButton")->GetComponent<AnimatedButton>();
    collect->Mediator()->Click();
    f.Seconds(0.3f);
    // The time run after the first click lets it play out, so this is a press of its own on a
    // quest that has already paid.
    collect->Mediator()->Click();
    f.Seconds(0.3f);
    EXPECT_EQ(f.world->Inventory.GetAmount(f.Find<ItemType>(WorldFixture::WOOD)), held + 3) << "paid once";
    EXPECT_TRUE(quest->IsRewardCollected);
    EXPECT_EQ(ready.RewardGroup(), "Collected");
}

TEST_F(QuestScreenTest, ALockedCardGainsItsRowsWhenItsQuestStartsWhileTheLogIsOpen) {
    const QuestType* type = Type("Later", 9, true);
    QuestScreen* log = Log();
    ASSERT_EQ(log->Cards().size(), 1u);
    EXPECT_TRUE(log->Cards().front()->IsLocked());

    auto quest = Start(type, {Wood(4)});
    // This is what turns the locked card into a running one: the log is open and has not been
    // asked to update.
    EventBus::OnQuestAddedSignal.Dispatch(quest.get());
    ASSERT_EQ(log->Cards().size(), 1u) << "the card is set up again, not added twice";
    QuestScreenItem& card = *log->Cards().front();
    EXPECT_FALSE(card.IsLocked());
    EXPECT_EQ(Progress(card), (std::vector<std::string>{"0/4"}));

    // The card has been set up twice, once locked and once running. A connection left over from
    // the first time would put the requirement in this list twice.
    std::vector<QuestRequirement*> tapped;
    auto heard = log->QuestRequirementClickedSignal.Connect([&](QuestRequirement* r) { tapped.push_back(r); });
    card.Tasks()->Items().front()->Click();
    EXPECT_EQ(tapped, (std::vector<QuestRequirement*>{quest->Requirements.front().get()})) << "forwarded once";
}

TEST_F(QuestScreenTest, TheDailyPanelCountsDownAndIsCollectedOnceItsRequirementsAreMet) {
    auto flag = std::make_shared<FlagRequirement>();
    // The daily quest is set and initialised before the log is made, so the panel is visible from
    // the first showing.
    f.world->DailyQuest = std::make_shared<DailyQuest>(std::vector<std::shared_ptr<QuestRequirement>>{flag});
    f.world->DailyQuest->Initialize();
    QuestScreen* log = Log();
    DailyQuestItem* daily = log->Daily();
    ASSERT_TRUE(daily->GetSceneObject().ActiveSelf());
    EXPECT_EQ(daily->RewardGroup(), "Uncompleted");
    ASSERT_EQ(daily->Tasks()->Items().size(), 1u);
    EXPECT_EQ(daily->Tasks()->Items().front()->Progress(), "0/1");
    // The expected text is worked out from the runtime's own clock, so the result does not depend
    // on the day or hour at which the test runs.
    const double left = f.world->DailyQuest->TimeLimitDate.SecondsSince(f.runtime->GetClock().LocalNow());
    EXPECT_EQ(daily->TimerText(), StringHelper::GetCountdownText(static_cast<float>(left), 2, true));

    int collected = 0;
    auto heard = daily->OnRewardCollectedSignal.Connect([&] { ++collected; });
    // A direct call, past the button that the Uncompleted group does not offer, so the refusal has
    // to come from the panel itself.
    daily->CollectReward();
    EXPECT_EQ(collected, 0) << "nothing to collect before the requirements are met";
    flag->met = true;
    // Needed because the flag is silent: the refresh moves the panel from Uncompleted to
    // Completed.
    daily->Refresh();
    EXPECT_EQ(daily->RewardGroup(), "Completed");
    daily->CollectReward();
    // By now the quest is completed, so this second call must raise nothing and the count stays at
    // 1.
    daily->CollectReward();
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(f.world->DailyQuest->IsCompleted);
    EXPECT_EQ(daily->RewardGroup(), "Collected");
}

}  // namespace
