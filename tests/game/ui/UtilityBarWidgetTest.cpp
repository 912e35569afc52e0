// The utility bar: one job button per group with its count, buttons that
// come and go with the model, presses that cycle through their targets,
// presses that find no target, and orderers the world lacks.

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/economy/ItemType.h"
#include "game/economy/Order.h"
#include "game/economy/OrderItem.h"
#include "game/economy/OrdererEntity.h"
#include "game/raids/Raid.h"
#include "game/ui/utilitybar/UtilityBarWidget.h"
#include "game/views/JobEntityView.h"
#include "game/views/OrdererEntityView.h"
#include "game/views/raids/RaidView.h"
#include "game/world/Character.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using canopy::JobType;
using canopy::UtilityBarWidget;
using Group = JobType::UtilityBarGroups;
using hud_test::json;
using hud_test::Node;

// A static entity that offers whatever job the test gives it.
class WaitingEntity : public canopy::StaticEntity {
public:
    // Null means that no job waits. Entities that only serve as the target of an order use this,
    // so that they add nothing to the job buttons.
    const JobType* offer = nullptr;
    const JobType* AvailableJob() const override { return offer; }
};

// The item component sits on the outer node and the pressable button is its child, with the marks
// below that. The flag sets whether the outer node starts active.
json BarButton(const std::string& name, const std::string& type, json marks, bool active = true) {
    return Node(name, {{{"$type", type}}}, {hud_test::Button("Button", marks)}, active);
}

json BarTemplate() {
    const json icon = Node("Icon", {hud_test::Image()}, {hud_test::Label("Letter")});
    const json check = Node("Checkmark", json::array());
    const json amount = Node("Amount", json::array(), {hud_test::Label("Text")});
    const auto group = [](const std::string& name, json item) { return Node(name, json::array(), {item}); };
    // Characters, Jobs and Raids each hold one Item node that serves as the template for their
    // buttons. Restaurant, Medicine and WorldOrders are single buttons that start inactive, so one
    // found active was switched on by the bar. The node names must match the paths given in Bar().
    return json::array(
        {Node("Column", json::array(),
              {group("Characters", BarButton("Item", "UtilityBarWidgetCharacterItem", {icon, Node("Working", json::array()), check})),
               group("Jobs", BarButton("Item", "UtilityBarWidgetJobItem", {icon, check, amount})),
               group("Raids", BarButton("Item", "UtilityBarWidgetRaidItem", {hud_test::Label("Countdown")})),
               BarButton("Restaurant", "UtilityBarWidgetOrdererItem", {check}, false),
               BarButton("Medicine", "UtilityBarWidgetOrdererItem", {check}, false),
               BarButton("WorldOrders", "UtilityBarWidgetWorldOrderItem", {check}, false)})});
}

// Keeps two worlds side by side: f.world is the model that the bar watches, while the world member
// is a scene holding the views. Tests add entities to both, create the bar, run frames and compare
// the buttons and the camera targets raised by presses.
class UtilityBarTest : public ::testing::Test {
protected:
    // The scene comes from f.runtime, so f has to be built first. Members are built in the order
    // of their declaration, which is why f stands above world.
    UtilityBarTest() : world(&f.runtime->Scenes().CreateScene("World")) {
        for (JobType* job : {&job, &ecoJob, &notInBar}) {
            job->ShowInUtilityBar = true;
            job->ShowJobAvailableIcon = true;
        }
        // The other types keep the group they were built with, which the table below expects to be
        // Group::None.
        ecoJob.UtilityBarGroup = Group::EcoPoints;
        // Only this flag is taken back. The icon flag stays set, so the type is kept out of the
        // bar by ShowInUtilityBar alone.
        notInBar.ShowInUtilityBar = false;
    }

    // The bar, made once the world holds what its first frame looks for.
    UtilityBarWidget* Bar() {
        // Later calls return the same bar. A test that wants something found in the first frame
        // must add it before the first call.
        if (bar) return bar;
        bar = f.Screen<UtilityBarWidget>("UtilityBar",
                                         {{{"$type", "UtilityBarWidget"},
                                           {"characterItemTemplate", "Column/Characters/Item"},
                                           {"jobItemTemplate", "Column/Jobs/Item"},
                                           {"raidItemTemplate", "Column/Raids/Item"},
                                           {"restaurantButton", "Column/Restaurant"},
                                           {"medicineButton", "Column/Medicine"},
                                           {"worldOrderButton", "Column/WorldOrders"},
                                           {"column", "Column"}}},
                                         BarTemplate());
        // Only the x of a target is kept. Tests give each view an x of its own, so the list tells
        // which entities were visited and in what order.
        targetsSeen = bar->CameraTargetSignal.Connect([this](const engine::Vector3& at) { targets.push_back(at.x); });
        return bar;
    }

    // A view at x in the world scene, linked to the entity.
    template <class View> void Show(const std::shared_ptr<canopy::JobEntity>& entity, float x) {
        // The fraction of x is cut off for the name, so whole numbers keep the names distinct.
        engine::SceneObject* object = engine::SceneObject::CreateIn(*world, "View" + std::to_string(int(x)));
        object->localPosition = engine::Vector3(x, 0.0f, 0.0f);
        object->AddComponent<View>()->LinkModel(entity);
    }
    // Adds the entity to the model and gives it a view at x. The model makes it count for a
    // button, and the view gives a press a place to send the camera to.
    std::shared_ptr<WaitingEntity> Waiting(const JobType* offer, float x) {
        auto entity = std::make_shared<WaitingEntity>();
        entity->offer = offer;
        f.world->AddStaticEntity(entity);
        Show<canopy::JobEntityView>(entity, x);
        return entity;
    }
    // The guid is how the bar tells its orderers apart, so tests pass the widget's own constants
    // here.
    std::shared_ptr<canopy::OrdererEntity> Orderer(const char* viewGuid, float x) {
        auto orderer = std::make_shared<canopy::OrdererEntity>(nullptr, viewGuid);
        f.world->AddStaticEntity(orderer);
        Show<canopy::OrdererEntityView>(orderer, x);
        return orderer;
    }
    // Builds an order for some wood but does not register it anywhere. The caller puts it into an
    // orderer's slots or into the active orders, which decides the button it belongs to.
    std::shared_ptr<canopy::Order> OrderFor(const std::shared_ptr<canopy::JobEntity>& entity, int woodNeeded = 1) {
        auto order = std::make_shared<canopy::Order>(entity);
        order->Items.push_back(std::make_shared<canopy::OrderItem>(f.Find<canopy::ItemType>(f.WOOD), woodNeeded,
                                                                    canopy::ItemSource::Unknown));
        return order;
    }
    // Leaves the entity's offer untouched, so it still names an available job while it works. The
    // bar has to look at the current job as well to stop counting it. The job is of type job
    // whatever was offered.
    void StartJob(canopy::JobEntity& entity) { entity.CurrentJob = std::make_shared<canopy::Job>(&job); }
    // A press as the item's button would raise it.
    template <class Item> void Press(Item* item) {
        // A fatal assertion leaves only this helper, not the test that called it. A missing item
        // is reported and the press is skipped.
        ASSERT_NE(item, nullptr);
        item->ButtonClick.Invoke(item->Data);
    }
    // Looks the button up anew on each call and gives null past the end, so tests can ask for one
    // that may be gone. Bar() must have been called before.
    canopy::UtilityBarWidgetJobItem* JobButton(std::size_t index = 0) const {
        const auto& items = bar->Jobs()->Items();
        return index < items.size() ? items[index] : nullptr;
    }

    hud_test::HudFixture f;
    engine::Scene* world;
    JobType job;
    JobType ecoJob;
    JobType notInBar;
    UtilityBarWidget* bar = nullptr;
    std::vector<float> targets;
    // Declared last and so destroyed first: the connection ends before the targets list that its
    // lambda writes to.
    engine::ScopedConnection targetsSeen;
};

// The values serve as indices into the array in JobOf, so both must keep the same order, and a new
// value needs an entry there.
enum class Offer { Job, Eco, NotInBar, NoIcon };

struct GroupCase {
    std::vector<Offer> offers;
    // A group that should have no button is left out of the map altogether; an empty string means
    // that the button is there without a number.
    std::map<Group, std::string> amounts;  // the shown amount per group's button; "" when hidden
};

class UtilityBarGroupsTest : public UtilityBarTest, public ::testing::WithParamInterface<GroupCase> {
protected:
    // Shown in the bar but without the icon flag being set, the reverse of notInBar. The table
    // expects neither of the two to get a button, so both flags are needed.
    UtilityBarGroupsTest() { noIcon.ShowInUtilityBar = true; }
    const JobType* JobOf(Offer offer) {
        const JobType* jobs[] = {&job, &ecoJob, &notInBar, &noIcon};
        return jobs[static_cast<int>(offer)];
    }
    JobType noIcon;
};

TEST_P(UtilityBarGroupsTest, WaitingJobsShareOneButtonPerGroupThatCountsThem) {
    const std::vector<Offer>& offers = GetParam().offers;
    for (std::size_t i = 0; i < offers.size(); ++i) Waiting(JobOf(offers[i]), float(i));
    Bar();
    f.Frames(2);
    std::map<Group, std::string> seen;
    // A button's Data is one of the waiting entities, and its group is read from the job that
    // entity offers. Comparing whole maps also catches a button for a group that should have none.
    for (const auto* item : bar->Jobs()->Items())
        seen[item->Data->AvailableJob()->UtilityBarGroup] = item->IsAmountShown() ? item->AmountText() : "";
    EXPECT_EQ(seen, GetParam().amounts);
}

// A number appears from two jobs on: one job gives "", two give "2". In the mixed case three plain
// and two eco jobs give "3" and "2". Offers kept out of the bar must not raise the count either,
// so one plain job beside two of those still shows no number.
INSTANTIATE_TEST_SUITE_P(
    Table, UtilityBarGroupsTest,
    ::testing::Values(GroupCase{{Offer::Job}, {{Group::None, ""}}}, GroupCase{{Offer::Job, Offer::Job}, {{Group::None, "2"}}},
                      GroupCase{{Offer::Job, Offer::Eco}, {{Group::None, ""}, {Group::EcoPoints, ""}}},
                      GroupCase{{Offer::Eco, Offer::Job, Offer::Eco, Offer::Job, Offer::Job},
                                {{Group::None, "3"}, {Group::EcoPoints, "2"}}},
                      GroupCase{{Offer::NotInBar, Offer::NoIcon, Offer::Job}, {{Group::None, ""}}},
                      GroupCase{{Offer::NotInBar, Offer::NoIcon}, {}}));

TEST_F(UtilityBarTest, AJobButtonLeavesWhenItsOwnEntityStartsAndTheGroupGetsANewOneTheNextFrame) {
    auto first = Waiting(&job, 1.0f);
    auto second = Waiting(&job, 2.0f);
    Bar();
    f.Frames(1);
    // The press moves the button's selection on, so that the check for index 0 at the end can tell
    // a new button from the old one.
    Press(JobButton());
    ASSERT_TRUE(JobButton()->IsAmountShown());

    StartJob(*first);
    // The change takes two frames. In the first the button goes because its own entity has
    // started, although another one still waits. Only the second frame makes a button for the
    // entity that is left.
    f.Frames(1);
    EXPECT_EQ(JobButton(), nullptr) << "gone the frame its entity works";
    f.Frames(1);
    ASSERT_NE(JobButton(), nullptr);
    EXPECT_EQ(JobButton()->Data, second.get());
    // With a single entity left the number is hidden again.
    EXPECT_FALSE(JobButton()->IsAmountShown());
    EXPECT_EQ(JobButton()->SelectedIndex, 0);
}

TEST_F(UtilityBarTest, RepeatedPressesCycleThroughTheTargetsAndWrap) {
    // Two waiting jobs of one group, and two animal orders on two other entities.
    Waiting(&job, 1.0f);
    Waiting(&job, 2.0f);
    auto animalA = Waiting(nullptr, 5.0f);
    auto animalB = Waiting(nullptr, 6.0f);
    // The two entities offer no job, so they count only through their orders and leave the job
    // button with its two targets.
    f.world->OrderManager.ActiveOrders = {OrderFor(animalA), OrderFor(animalB)};
    Bar();
    f.Frames(1);
    // Three presses on two targets show the wrap: 1, 2 and back to 1. The world order button below
    // must do the same with 5 and 6.
    for (int i = 0; i < 3; ++i) Press(JobButton());
    EXPECT_EQ(targets, (std::vector<float>{1.0f, 2.0f, 1.0f}));
    targets.clear();
    ASSERT_TRUE(bar->WorldOrderButton()->GetSceneObject().ActiveSelf());
    for (int i = 0; i < 3; ++i) Press(bar->WorldOrderButton());
    EXPECT_EQ(targets, (std::vector<float>{5.0f, 6.0f, 5.0f}));
}

TEST_F(UtilityBarTest, ACharacterHasAButtonWhileItHasAJobWithTheMarkOfItsProgress) {
    auto entity = Waiting(&job, 3.0f);
    auto character = std::make_shared<canopy::Character>();
    f.world->AddCharacter(character);
    Bar();
    f.Frames(1);
    EXPECT_TRUE(bar->Characters()->Items().empty());

    StartJob(*entity);
    // The character and the entity share one Job object. The character has no view of its own, so
    // the press can reach x 3 only through the entity that holds the same job.
    character->Job = entity->CurrentJob;
    f.Frames(1);
    ASSERT_EQ(bar->Characters()->Items().size(), 1u);
    canopy::UtilityBarWidgetCharacterItem* button = bar->Characters()->Items()[0];
    EXPECT_TRUE(button->IsWorkingShown());
    EXPECT_FALSE(button->IsCheckmarkShown());
    Press(button);
    EXPECT_EQ(targets, (std::vector<float>{3.0f}));

    // The same button is kept and only its marks change. The pointer taken above is still good
    // here, but not after the job is set to null, so the later checks read the list again.
    character->Job->IsDone = true;
    f.Frames(1);
    EXPECT_FALSE(button->IsWorkingShown());
    EXPECT_TRUE(button->IsCheckmarkShown());

    character->Job = nullptr;
    f.Frames(1);
    EXPECT_TRUE(bar->Characters()->Items().empty());
    character->Job = entity->CurrentJob;
    f.Frames(1);
    ASSERT_EQ(bar->Characters()->Items().size(), 1u);
    // The character still has its job at this point, so leaving the world has to be enough to
    // remove the button.
    f.world->RemoveCharacter(character.get());
    f.Frames(1);
    EXPECT_TRUE(bar->Characters()->Items().empty()) << "a character that left the world takes its button along";
}

TEST_F(UtilityBarTest, AnUnlockedRaidHasAButtonUntilItIsCompleted) {
    auto raid = std::make_shared<canopy::Raid>();
    f.world->Raids.push_back(raid);
    engine::SceneObject* object = engine::SceneObject::CreateIn(*world, "Raid");
    object->localPosition = engine::Vector3(9.0f, 0.0f, 0.0f);
    // The press needs this link, as the position comes from the view's object and the raid itself
    // is given none.
    ASSERT_TRUE(object->AddComponent<canopy::RaidView>()->TryLinkModel(raid));
    Bar();
    f.Frames(1);
    ASSERT_EQ(bar->Raids()->Items().size(), 1u);
    // ActiveIndex has not been set yet, so the raid counts as not started and there is no time to
    // show.
    EXPECT_FALSE(bar->Raids()->Items()[0]->IsCountdownShown()) << "not started";
    Press(bar->Raids()->Items()[0]);
    EXPECT_EQ(targets, (std::vector<float>{9.0f}));

    raid->ActiveIndex = 0;  // a raid without nodes is completed once started
    f.Frames(2);
    EXPECT_TRUE(bar->Raids()->Items().empty());
}

TEST_F(UtilityBarTest, APressArrivingAfterItsListEmptiedIsIgnored) {
    auto restaurant = Orderer(UtilityBarWidget::RESTAURANT_ORDERER_GUID, 4.0f);
    auto animal = Waiting(nullptr, 5.0f);
    restaurant->orderSlots = {OrderFor(restaurant)};
    f.world->OrderManager.ActiveOrders = {OrderFor(animal)};
    Bar();
    f.Frames(1);
    ASSERT_TRUE(bar->RestaurantButton()->GetSceneObject().ActiveSelf());
    ASSERT_TRUE(bar->WorldOrderButton()->GetSceneObject().ActiveSelf());

    // The orders go within the frame, before the bar looks again.
    restaurant->orderSlots = {nullptr};
    f.world->OrderManager.ActiveOrders.clear();
    // No frame has run since the orders went, so both buttons are still active and can be pressed.
    // The handlers must cope with an emptied slot and an empty list and raise no camera target.
    Press(bar->RestaurantButton());
    Press(bar->WorldOrderButton());
    EXPECT_TRUE(targets.empty());
    // The next frame is what notices the change and hides the buttons.
    f.Frames(1);
    EXPECT_FALSE(bar->RestaurantButton()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(bar->WorldOrderButton()->GetSceneObject().ActiveSelf());
}

TEST_F(UtilityBarTest, AnOrdererTheWorldLacksKeepsItsButtonHiddenWithOneLogLineUntilLinkingAddsIt) {
    // Only the medicine orderer is added, so the bar finds one of its two orderers and must go on
    // working without the other.
    auto medicine = Orderer(UtilityBarWidget::MEDICINE_ORDERER_GUID, 7.0f);
    medicine->orderSlots = {OrderFor(medicine, 2)};
    // The sink has to exist before the bar does, or a warning logged while the bar is made would
    // be missed.
    engine::MemoryLogSink log;
    Bar();
    // Three frames with one warning expected: a missing orderer may not be reported again each
    // frame.
    f.Frames(3);
    EXPECT_FALSE(bar->RestaurantButton()->GetSceneObject().ActiveSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "restaurant"));
    // Press raises the click directly, so it gets through although the button is hidden. Without
    // an orderer it must do nothing.
    Press(bar->RestaurantButton());
    EXPECT_TRUE(targets.empty());

    ASSERT_TRUE(bar->MedicineButton()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(bar->MedicineButton()->IsCheckmarkShown());
    // The order needs 2 wood and none was added before, so the mark was off. Adding exactly 2 is
    // enough to turn it on by the next frame.
    f.world->Inventory.Add(f.Find<canopy::ItemType>(f.WOOD), 2, canopy::ItemSource::Unknown);
    f.Frames(1);
    EXPECT_TRUE(bar->MedicineButton()->IsCheckmarkShown()) << "its order can be filled now";
    Press(bar->MedicineButton());
    EXPECT_EQ(targets, (std::vector<float>{7.0f}));

    // Linking the game may add the orderer a save lacked: found then.
    auto restaurant = Orderer(UtilityBarWidget::RESTAURANT_ORDERER_GUID, 8.0f);
    restaurant->orderSlots = {OrderFor(restaurant)};
    // The bar has already looked for the restaurant and not found it. This signal makes it look
    // again, and the order in the slot then makes the button appear.
    canopy::EventBus::GameInitializedSignal.Dispatch();
    f.Frames(1);
    EXPECT_TRUE(bar->RestaurantButton()->GetSceneObject().ActiveSelf());
    // Counts over the whole log, including what came after the signal, so the second search may
    // not add another line.
    const auto missing = std::count_if(log.Entries().begin(), log.Entries().end(), [](const engine::LogEntry& entry) {
        return entry.message.find("orderer, its button stays hidden") != std::string::npos;
    });
    EXPECT_EQ(missing, 1) << "the missing orderer is named once";
}

}  // namespace
