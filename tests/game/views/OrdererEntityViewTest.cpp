// The orderer building's view: customers and order icons per slot, their
// visibility, where an order stands, taps, and what the view leaves behind.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventBus.h"
#include "game/economy/Order.h"
#include "game/economy/OrdererEntity.h"
#include "game/economy/OrdererEntityType.h"
#include "game/ui/worldicons/OrderWorldIcon.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/views/ClickerComponent.h"
#include "game/views/OrdererCustomerComponent.h"
#include "game/views/OrdererEntityView.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"
#include "tests/game/ui/WorldIconFixture.h"

namespace {

using canopy::OrdererCustomerComponent;
using canopy::WorldIconType;

// This number sets both the orderer's slots and the customer groups made for the view, so slots 0
// to 2 have customers and slot 3 is the first one beyond them.
constexpr int GROUPS = 3;

class OrdererEntityViewTest : public ::testing::Test {
protected:
    OrdererEntityViewTest() {
        w.runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        w.MakeWorld(2, 2);
        engine::SceneObject* canvas = engine::SceneObject::CreateIn(w.runtime->Scenes().CreateScene("Game"), "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        screen = ui_game_test::MakeWorldIconScreen(*w.runtime, canvas);
        // The mask starts with every icon type allowed; otherwise an order icon could be hidden
        // for a reason that the test at hand doesn't set up.
        screen->UpdateIconVisibilty(WorldIconType::All);

        type.DefaultSlotsAmount = GROUPS;
        orderer = std::make_shared<canopy::OrdererEntity>(&type, "restaurant-guid");
        root = engine::SceneObject::CreateIn(*w.runtime->Scenes().GetScene("Area"), "Restaurant");
        // The root stays inactive while the view gets its guid and its groups, and is switched on
        // once both are in place, so whatever runs on activation finds them complete.
        root->SetActive(false);
        view = root->AddComponent<canopy::OrdererEntityView>();
        view->guid = "restaurant-guid";
        for (int i = 0; i < GROUPS; ++i) view->orderCustomers.emplace_back(MakeGroup(i));
        root->SetActive(true);
    }

    // A group at x = slot with one figure and its icon anchor a metre up.
    engine::SceneObject* MakeGroup(int slot) {
        engine::SceneObject* group = engine::SceneObject::Create("Customers" + std::to_string(slot), root);
        group->localPosition = engine::Vector3(static_cast<float>(slot), 0.0f, 0.0f);
        engine::SceneObject* figure = engine::SceneObject::Create("Figure", group);
        figure->AddComponent<engine::MeshRenderer>();
        engine::SceneObject* anchor = engine::SceneObject::Create("IconTarget", group);
        anchor->localPosition = engine::Vector3(0.0f, 1.0f, 0.0f);
        auto* customers = group->AddComponent<OrdererCustomerComponent>();
        customers->customers.emplace_back(figure);
        customers->iconTarget = anchor;
        return group;
    }

    std::shared_ptr<canopy::Order> NewOrder() { return std::make_shared<canopy::Order>(orderer); }

    OrdererCustomerComponent* Group(int slot) const { return view->CustomersAt(slot); }

    // Two orders, in slots 0 and 2, before the view links.
    void LinkWithSlotsZeroAndTwo() {
        // The orders are in their slots before the link and no added signal is sent for them, so
        // the view has to pick them up from the orderer itself. Slot 1 is left empty between two
        // filled ones, so an icon's index and its slot differ: the second icon belongs to slot 2.
        orderer->orderSlots = {NewOrder(), nullptr, NewOrder()};
        view->LinkModel(orderer);
        w.Frames(2);
    }

    // Counts how many order clicks are raised while the given tap runs. The signal is static and
    // the listener holds a reference to the local counter, so it must be removed before returning;
    // a click that came in a later frame would not be counted.
    int OrderTaps(const std::function<void()>& tap) {
        int taps = 0;
        const auto listener = canopy::EventBus::OrderClickedSignal.AddListener([&](canopy::Order*) { ++taps; });
        tap();
        canopy::EventBus::OrderClickedSignal.RemoveListener(listener);
        return taps;
    }

    // Members are destroyed in reverse order, so the runtime goes last, after the orderer. The
    // orderer keeps company with the address of the type it was given, which is why the type is
    // declared ahead of it.
    testing_support::WorldFixture w;
    canopy::WorldIconScreen* screen = nullptr;
    canopy::OrdererEntityType type;
    std::shared_ptr<canopy::OrdererEntity> orderer;
    engine::SceneObject* root = nullptr;
    canopy::OrdererEntityView* view = nullptr;
};

TEST_F(OrdererEntityViewTest, SlotsZeroAndTwoGetIconsOverTheirCustomersAndGroupOneStaysHidden) {
    LinkWithSlotsZeroAndTwo();
    // Linking the same orderer a second time must not add to what the first link made: the checks
    // below still expect two icons, not four.
    view->LinkModel(orderer);
    w.Frames(1);
    const std::vector<canopy::OrderWorldIcon*> icons = view->OrderIcons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(screen->AllIcons().size(), 2u);
    EXPECT_EQ(icons[0]->Data, orderer->orderSlots[0].get());
    EXPECT_EQ(icons[0]->GetTargetPosition(), Group(0)->IconTarget()->WorldPosition());
    EXPECT_EQ(icons[1]->GetTargetPosition(), Group(2)->IconTarget()->WorldPosition());
    for (const auto& [slot, shown] : std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, true}}) {
        EXPECT_EQ(Group(slot)->IsShowing, shown) << slot;
        EXPECT_EQ(Group(slot)->FiguresShown(), shown) << slot;
        // For slot 1 both sides are null, so this also checks that an empty slot leaves its group
        // without an order.
        EXPECT_EQ(Group(slot)->GetOrder(), orderer->orderSlots[static_cast<std::size_t>(slot)].get()) << slot;
    }
}

TEST_F(OrdererEntityViewTest, IconsHideWhileLockedOrUnderFogOrOutOfTheMaskAndShowAgainInTheFrameItEnds) {
    const canopy::ProgressionKey key("eeeeeeee-0000-4000-8000-0000000000b1");
    struct Case {
        const char* name;
        std::function<void(bool)> hold;
    };
    // Each case switches one reason for hiding on and off again, leaving the other two alone, so a
    // failure points to the reason named. The mask case narrows the screen to watering icons,
    // which leaves order icons out.
    const std::vector<Case> cases = {
        {"locked", [&](bool on) { view->requiredKey = on ? key : canopy::ProgressionKey(); }},
        {"fog", [&](bool on) { view->IsOutOfFog = !on; }},
        {"mask", [&](bool on) { screen->UpdateIconVisibilty(on ? WorldIconType::Watering : WorldIconType::All); }},
    };
    LinkWithSlotsZeroAndTwo();
    for (const Case& c : cases) {
        c.hold(true);
        // A single frame is allowed after each change, so an icon that took two frames to hide or
        // to come back would fail.
        w.Frames(1);
        for (canopy::OrderWorldIcon* icon : view->OrderIcons()) EXPECT_FALSE(icon->GetSceneObject().ActiveSelf()) << c.name;
        c.hold(false);
        w.Frames(1);
        for (canopy::OrderWorldIcon* icon : view->OrderIcons()) EXPECT_TRUE(icon->GetSceneObject().ActiveSelf()) << c.name;
    }
}

TEST_F(OrdererEntityViewTest, AnOrderStandsAtItsCustomersAndOneWithoutCustomersAtTheJobTarget) {
    // One order goes to slot 3, past the three groups, and the other is put in no slot at all.
    // Both have no customers to stand at, but by different routes, which the two log messages tell
    // apart: slot 3 for the first and slot -1 for the second.
    auto extra = NewOrder();
    auto stranger = NewOrder();
    orderer->orderSlots = {NewOrder(), NewOrder(), nullptr, extra};
    view->LinkModel(orderer);
    EXPECT_EQ(view->GetOrderPosition(*orderer->orderSlots[1]), Group(1)->IconTarget()->WorldPosition());
    // The sink is made after the lookup for slot 1, so the messages checked below come from the
    // two lookups in the loop.
    engine::MemoryLogSink log;
    for (const canopy::Order* order : {extra.get(), stranger.get()})
        EXPECT_EQ(view->GetOrderPosition(*order), view->JobTarget()->WorldPosition());
    EXPECT_TRUE(log.Contains("no customers at slot -1"));
    EXPECT_TRUE(log.Contains("no customers at slot 3"));
    // Slots 0, 1 and 3 hold orders and slot 2 is empty, which makes the three icons expected after
    // these frames.
    w.Frames(2);
    EXPECT_EQ(view->OrderIcons().size(), 3u) << "the order beyond the groups still shows, over the building";
}

TEST_F(OrdererEntityViewTest, CustomersAndIconsOpenTheirOrderWhileTheBuildingIsUsableAndAnEmptySlotIgnoresTaps) {
    LinkWithSlotsZeroAndTwo();
    // The fixture adds no clicker to a group, so the one found here was put there by the code
    // under test.
    const auto clicker = [&](int slot) { return Group(slot)->GetSceneObject().GetComponent<canopy::ClickerComponent>(); };
    EXPECT_EQ(OrderTaps([&] { clicker(1)->ClickSignal.Dispatch(); }), 0);
    EXPECT_EQ(OrderTaps([&] { clicker(0)->ClickSignal.Dispatch(); }), 1);
    view->IsOutOfFog = false;
    // The frame gives the view a chance to take in the fog flag before the tap, and the same is
    // done after the flag is set back.
    w.Frames(1);
    EXPECT_EQ(OrderTaps([&] { clicker(0)->ClickSignal.Dispatch(); }), 0) << "under fog";
    view->IsOutOfFog = true;
    w.Frames(1);
    // Icons come in slot order with empty slots left out, so index 1 is the icon of slot 2.
    canopy::OrderWorldIcon* icon = view->OrderIcons()[1];
    canopy::Order* opened = nullptr;
    const auto listener = canopy::EventBus::OrderClickedSignal.AddListener([&](canopy::Order* o) { opened = o; });
    icon->ButtonClick.Invoke(icon->Data);
    canopy::EventBus::OrderClickedSignal.RemoveListener(listener);
    EXPECT_EQ(opened, orderer->orderSlots[2].get());
}

TEST_F(OrdererEntityViewTest, AFilledOrderLosesItsIconAndItsCustomersEatForThirtySeconds) {
    LinkWithSlotsZeroAndTwo();
    // No frame runs between this call and the checks up to the tap, so the icon's removal, the
    // cleared order and the start of eating all have to happen while the order is being completed.
    orderer->CompleteOrder(orderer->orderSlots[0].get());
    EXPECT_EQ(view->OrderIcons().size(), 1u);
    EXPECT_EQ(screen->AllIcons().size(), 1u);
    EXPECT_EQ(Group(0)->GetOrder(), nullptr);
    EXPECT_TRUE(Group(0)->IsEating());
    EXPECT_EQ(OrderTaps([&] { Group(0)->GetSceneObject().GetComponent<canopy::ClickerComponent>()->ClickSignal.Dispatch(); }), 0);
    // Turns 31 seconds into a number of frames, one second more than the eating time, so that the
    // rounding down of the cast cannot end the wait too early.
    w.Frames(static_cast<int>(31.0f / testing_support::TestRuntime::FRAME));
    EXPECT_FALSE(Group(0)->IsEating());
    EXPECT_EQ(Group(0)->customers[0]->localPosition, engine::Vector3(0.0f)) << "back at rest";
}

TEST_F(OrdererEntityViewTest, CustomersThatGoWhileEatingTakeTheirResetWithThem) {
    LinkWithSlotsZeroAndTwo();
    // The count is taken after the link, so routines that were already running cancel out and the
    // eating shows as exactly one more.
    const std::size_t before = w.runtime->Routines().RunningCount();
    orderer->CompleteOrder(orderer->orderSlots[0].get());
    EXPECT_EQ(w.runtime->Routines().RunningCount(), before + 1);
    engine::SceneObject::Destroy(&Group(0)->GetSceneObject());
    // Two frames are far less than the eating time, so the count can only fall back because the
    // routine ended with its destroyed group, not because it ran out.
    w.Frames(2);
    EXPECT_EQ(w.runtime->Routines().RunningCount(), before);
}

TEST_F(OrdererEntityViewTest, ADestroyedViewLeavesNoOrderIcon) {
    LinkWithSlotsZeroAndTwo();
    ASSERT_EQ(screen->AllIcons().size(), 2u);
    engine::SceneObject::Destroy(root);
    w.Frames(1);
    EXPECT_TRUE(screen->AllIcons().empty());
    auto late = NewOrder();
    orderer->orderSlots[1] = late;
    // The fixture still owns the orderer, so its signal outlives the view. A listener left behind
    // would be called here for a view that is gone, or would make a new icon.
    orderer->OrderAddedSignal.Dispatch(late.get());
    EXPECT_TRUE(screen->AllIcons().empty()) << "the view no longer listens";
}

}  // namespace
