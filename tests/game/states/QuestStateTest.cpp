// The quest log's state: where its requirement lines lead, that closing it
// drops and disposes the collected quests, and the new-quest step of the
// pending-state check with its popups one after the other.

#include <gtest/gtest.h>

#include <memory>

#include "game/goals/CompleteJobQuestRequirement.h"
#include "game/goals/ItemQuestRequirement.h"
#include "game/goals/Quest.h"
#include "game/goals/QuestType.h"
#include "game/states/DefaultState.h"
#include "game/states/FindItemProducerState.h"
#include "game/states/GuideLine.h"
#include "game/states/LevelUpState.h"
#include "game/states/QuestRequirementLocationState.h"
#include "game/states/QuestState.h"
#include "game/states/QuestUnlockedState.h"
#include "game/states/StateHelper.h"
#include "game/states/StatesFixture.h"
#include "game/ui/quests/QuestScreen.h"
#include "game/ui/hud/HUDScreen.h"
#include "game/ui/quests/QuestUnlockedScreen.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/HoleEntityType.h"
#include "game/world/TreeType.h"

namespace {

using namespace canopy;

// Drives the state machine through a scene holding the three screens the quest states use: a test
// dispatches a screen's signal, then checks the current state, the screens and the world. The
// constructor puts its own handler in the global GuideLine::Show, which keeps a line's completion
// callback in lineRead, so a guide line ends only when the test calls it. Quests and pending
// levels are put into the world before the step that should notice them, since the machine looks
// for pending work when it becomes idle.
class QuestStateTest : public ::testing::Test, protected states_test::StatesFixture {
protected:
    QuestStateTest() {
        engine::Scene& scene = runtime->Scenes().CreateScene("Quests");
        questScreen = engine::SceneObject::CreateIn(scene, "QuestScreen")->AddComponent<QuestScreen>();
        unlockedScreen = engine::SceneObject::CreateIn(scene, "QuestUnlockedScreen")->AddComponent<QuestUnlockedScreen>();
        hud = engine::SceneObject::CreateIn(scene, "HUDScreen")->AddComponent<HUDScreen>();
        // The guide's line stays on screen until the test reads it.
        GuideLine::Show = [this](IDialog*, GuideLine::Completed completed) { lineRead = std::move(completed); };
        Frames(1);
    }
    // The handler captures this fixture but lives in a global, so it has to be cleared here; a
    // later guide line would otherwise write into a destroyed object.
    ~QuestStateTest() override { GuideLine::Show = nullptr; }

    // Registers a quest type with a single wood requirement and puts its quest into the world
    // before initializing it. The returned pointer shares ownership, so a test can still inspect a
    // quest after the world has dropped it.
    std::shared_ptr<Quest> StartQuest(const std::string& name, int woodNeeded) {
        // The counter gives each quest its own guid: the first one ends in 100000000001, the
        // second in 100000000002. The large base keeps the last group at twelve digits without
        // padding.
        const auto* type = Asset<QuestType>(
            "Quests/" + name, {{"$type", "QuestType"},
                               {"guid", "eeeeeeee-0000-4000-8000-" + std::to_string(100000000000 + ++quests)},
                               {"requirements", {{{"$type", "ItemQuestRequirement"}, {"ItemType", WOOD}, {"AmountNeeded", woodNeeded}}}}});
        auto quest = std::make_shared<Quest>(type);
        world->Quests.push_back(quest);
        quest->Initialize();
        return quest;
    }
    // Reads the first requirement through its progress interface. The cast is to a reference, so a
    // requirement without progress throws instead of yielding a null pointer.
    static int Counted(const Quest& quest) {
        return dynamic_cast<const IQuestProgress&>(*quest.Requirements.front()).CurrentAmount();
    }
    // Also matches a state derived from T, and is false when there is no current state.
    template <class T> bool In() const { return dynamic_cast<T*>(fsm->CurrentState()) != nullptr; }

    QuestScreen* questScreen = nullptr;
    QuestUnlockedScreen* unlockedScreen = nullptr;
    HUDScreen* hud = nullptr;
    GuideLine::Completed lineRead;
    int quests = 0;
};

TEST_F(QuestStateTest, RequirementLinesLeadToTheItemsProducerTheTreesFruitOrThePlace) {
    const auto* banana = Asset<ItemType>("Items/Banana", {{"$type", "ItemType"}, {"guid", "eeeeeeee-0000-4000-8000-000000000001"}});
    const auto* grow = Asset<GrowJobType>("Jobs/GrowBanana", {{"$type", "GrowJobType"}, {"guid", "eeeeeeee-0000-4000-8000-000000000002"}});
    Asset<GrowFruitJobType>("Jobs/Bananas", {{"$type", "GrowFruitJobType"}, {"guid", "eeeeeeee-0000-4000-8000-000000000003"},
                                             {"ItemToGrow", "eeeeeeee-0000-4000-8000-000000000001"}});
    // Closes the chain the second case follows: the GrowBanana job belongs to this tree, the
    // tree's fruit job is Bananas, and that job grows the banana item.
    Asset<TreeType>("Entities/Trees/Banana", {{"$type", "TreeType"}, {"guid", "eeeeeeee-0000-4000-8000-000000000004"},
                                              {"GrowJobType", "eeeeeeee-0000-4000-8000-000000000002"},
                                              {"GrowFruitJobType", "eeeeeeee-0000-4000-8000-000000000003"}});
    const auto* plant = Asset<GrowJobType>("Jobs/GrowPioneer", {{"$type", "GrowJobType"}, {"guid", "eeeeeeee-0000-4000-8000-000000000005"}});
    // Has a grow job but no GrowFruitJobType, so there is no item to search for and the expected
    // destination is the hole.
    Asset<TreeType>("Entities/Trees/Pioneer", {{"$type", "TreeType"}, {"guid", "eeeeeeee-0000-4000-8000-000000000006"},
                                               {"GrowJobType", "eeeeeeee-0000-4000-8000-000000000005"}});
    auto hole = std::dynamic_pointer_cast<GridEntity>(Find<HoleEntityType>(HOLE_TYPE)->CreateEntity({1, 1}, ""));
    Place(hole);
    const JobType* clear = Job("Clear", 0, 1);
    // The clearing case expects the fixture's own entity as its place, so the job is offered
    // before the routes are asked for.
    Offer(clear);

    auto items = std::make_shared<ItemQuestRequirement>();
    items->ItemType = Item(WOOD);
    auto growing = std::make_shared<CompleteJobQuestRequirement>();
    growing->JobType = grow;
    auto planting = std::make_shared<CompleteJobQuestRequirement>();
    planting->JobType = plant;
    auto clearing = std::make_shared<CompleteJobQuestRequirement>();
    clearing->JobType = clear;

    struct Case {
        const char* name;
        std::shared_ptr<QuestRequirement> requirement;
        // Tells which of the next two fields counts: when true, item is set and place is null;
        // when false, it is the other way round.
        bool findsItem;
        const ItemType* item;
        Entity* place;
    };
    const Case cases[] = {
        {"items_find_their_producer", items, true, Item(WOOD), nullptr},
        {"a_grow_job_finds_the_fruit_not_the_tree", growing, true, banana, nullptr},
        {"a_fruitless_tree_is_shown_where_it_is_planted", planting, false, nullptr, hole.get()},
        {"any_other_kind_shows_its_entity", clearing, false, nullptr, entity.get()},
    };
    for (const Case& c : cases) {
        // Routing is a static function of the requirement, so the table is checked before the
        // state machine has begun.
        const QuestState::Destination to = QuestState::RouteRequirement(*c.requirement);
        EXPECT_EQ(to.findsItem, c.findsItem) << c.name;
        EXPECT_EQ(to.item, c.item) << c.name;
        EXPECT_EQ(to.place, c.place) << c.name;
    }

    fsm->Begin();
    fsm->GotoState<QuestState>();
    // From here the same routing is taken through the screen's click signal, once for an item and
    // once for a place.
    questScreen->QuestRequirementClickedSignal.Dispatch(items.get());
    EXPECT_TRUE(In<FindItemProducerState>());
    EXPECT_FALSE(questScreen->IsShowing());
    // An assertion that stops the test, because the next line calls the callback.
    ASSERT_TRUE(lineRead) << "the guide says where the item comes from";
    lineRead(nullptr);
    EXPECT_TRUE(In<DefaultState>()) << "reading the line ends the search";

    fsm->GotoState<QuestState>();
    // Cleared so that the assertion below can't pass on the callback left over from the item
    // search.
    lineRead = nullptr;
    questScreen->QuestRequirementClickedSignal.Dispatch(clearing.get());
    EXPECT_TRUE(In<QuestRequirementLocationState>());
    ASSERT_TRUE(lineRead);
    lineRead(nullptr);
    EXPECT_TRUE(In<DefaultState>());
}

TEST_F(QuestStateTest, OpeningIntroducesEveryQuestAndClosingDisposesTheCollectedOnes) {
    fsm->Begin();
    // Started while idle, so no popup has introduced them yet.
    auto collected = StartQuest("Collected", 10);
    auto running = StartQuest("Running", 10);
    // Set directly instead of playing through the reward, as closing the log looks only for quests
    // already collected.
    collected->IsRewardCollected = true;
    hud->QuestClickedSignal.Dispatch();
    ASSERT_TRUE(In<QuestState>()) << "the HUD's quest button opens the quest log";
    EXPECT_TRUE(questScreen->IsShowing());
    EXPECT_FALSE(hud->IsShowing());
    EXPECT_FALSE(collected->IsNew);
    EXPECT_FALSE(running->IsNew);

    questScreen->CloseSignal.Dispatch();
    EXPECT_TRUE(In<DefaultState>());
    // Stops the test on a wrong size, since front() on an empty list is undefined.
    ASSERT_EQ(world->Quests.size(), 1u);
    EXPECT_EQ(world->Quests.front(), running);

    // Three wood stay below the ten needed, so the running quest counts them without being
    // completed. The test still owns the collected quest, so its count of 0 shows that it was
    // disposed and not merely taken off the list.
    world->Inventory.Add(Item(WOOD), 3, ItemSource::Clear);
    EXPECT_EQ(Counted(*running), 3);
    EXPECT_EQ(Counted(*collected), 0) << "a dropped quest's requirements no longer count";
}

TEST_F(QuestStateTest, NewQuestsArePresentedInOrderBeforeALevelUpAndAQuickTapSkipsNothing) {
    auto first = StartQuest("First", 1);
    auto second = StartQuest("Second", 1);
    // Set before the machine begins, so quests and level-up are all pending at the first check and
    // its order alone decides which comes first.
    world->PendingExperienceLevelIncrease = 1;
    fsm->Begin();
    ASSERT_TRUE(In<QuestUnlockedState>()) << "the new quests come before the level-up";
    EXPECT_TRUE(unlockedScreen->IsShowing());
    EXPECT_TRUE(hud->ShowQuestAdded) << "the HUD announces the quest when it shows again";
    // A quest stops being new when its own popup is shown, so the second one keeps the flag until
    // its turn.
    EXPECT_FALSE(first->IsNew);
    EXPECT_TRUE(second->IsNew);

    // Two frames stay inside the half second in which a continue is ignored; the 40 frames further
    // down go past it.
    Frames(2);
    unlockedScreen->ContinueClickedSignal.Dispatch();
    EXPECT_TRUE(second->IsNew) << "a continue within half a second is ignored";
    Frames(40);
    unlockedScreen->ContinueClickedSignal.Dispatch();
    EXPECT_FALSE(second->IsNew);
    // The second quest is presented by the same kind of state, so only the IsNew flags tell the
    // two popups apart.
    EXPECT_TRUE(In<QuestUnlockedState>());

    Frames(40);
    unlockedScreen->ContinueClickedSignal.Dispatch();
    EXPECT_FALSE(unlockedScreen->IsShowing());
    EXPECT_TRUE(In<LevelUpState>()) << "the idle state's check goes on with the level-up";
}

}  // namespace
