// Whatever kind of object subscribes, destroying it takes its listener off
// the signal it heard, whether a game-wide signal or another object's.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/economy/Collectable.h"
#include "game/goals/CompleteJobQuestRequirement.h"
#include "game/goals/JobCompletedAchievementType.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/hud/InventoryButtonScreen.h"
#include "game/ui/screens/CollectableScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/views/DestructableView.h"
#include "game/views/HoleEntityView.h"
#include "game/world/GridEntity.h"
#include "game/world/HoleEntity.h"
#include "game/world/JobEntity.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using hud_test::HudFixture;

// One owner's subscription: how many listen to the signal, and how the owner ends.
struct Subscription {
    // Called again after the owner has gone, so it must reach the signal without going through the
    // owner.
    std::function<std::size_t()> listeners;
    // Has to end the owner completely before it returns, since the count is read right afterwards.
    std::function<void()> destroyOwner;
};

// The owner is created when subscribe is called and not when the table is built, so a row adds its
// listener only during its own turn.
struct Case {
    const char* owner;
    std::function<Subscription(HudFixture&)> subscribe;
};

// Puts a component on a new object of its own, for owners that need no screen layout around them.
template <class T> T* Component(HudFixture& f, const char* name) {
    return engine::SceneObject::CreateIn(*f.scene, name)->AddComponent<T>();
}

std::function<void()> DestroyObject(HudFixture& f, engine::Component* owner) {
    // The scene object is looked up now, while the owner is alive, and only its pointer is kept.
    // The fixture is captured by reference and has to outlive the returned function.
    return [&f, object = &owner->GetSceneObject()] {
        engine::SceneObject::Destroy(object);
        // Runs a frame before the caller counts again, so a destruction that is carried out during
        // the frame is seen too.
        f.Frames(1);
    };
}

const std::vector<Case>& Cases() {
    // Built once, on the first call. The rows receive the fixture as a parameter, so the table can
    // outlive any single fixture.
    static const std::vector<Case> cases = {
        {"a screen on the bus",
         [](HudFixture& f) {
             using hud_test::Node;
             auto* screen = f.Screen<canopy::HardCurrencyScreen>(
                 "HardCurrencyScreen", {{{"$type", "HardCurrencyScreen"}}},
                 {Node("Panel", {hud_test::Image()},
                       {hud_test::Label("Amount"), Node("Icon", {hud_test::Image()}), hud_test::Button("AddButton")})});
             return Subscription{[] { return canopy::EventBus::InventoryChangedSignal.ListenerCount(); },
                                 DestroyObject(f, screen)};
         }},
        {"a screen on another class's static signal",
         [](HudFixture& f) {
             auto* screen = f.Screen<canopy::CollectableScreen>(
                 "CollectableScreen", {{{"$type", "CollectableScreen"}}},
                 {hud_test::Node("Template", {hud_test::Image()}, {hud_test::Label("Amount")}, false)});
             return Subscription{[] { return canopy::Collectable::AnyCollectedSignal.ListenerCount(); },
                                 DestroyObject(f, screen)};
         }},
        {"a HUD widget on its button, the button staying",
         [](HudFixture& f) {
             auto* screen = f.Screen<canopy::InventoryButtonScreen>(
                 "InventoryButtonScreen", {{{"$type", "InventoryButtonScreen"}}},
                 {hud_test::Button("InventoryButton", {hud_test::Label("Label")})});
             auto* button = screen->GetSceneObject().FindByPath("InventoryButton")->GetComponent<canopy::AnimatedButton>();
             // The count is asked for again after the screen is destroyed, so the button is held
             // through a handle that is tested for null before its signal is read.
             engine::Handle<canopy::AnimatedButton> kept(button);
             return Subscription{[kept] { return kept.Get() ? kept.Get()->OnClick.ListenerCount() : 0u; },
                                 [&f, screen] {
                                     // Destroys the screen component alone. DestroyObject would
                                     // take the whole scene object, and the button found beneath
                                     // it would go as well.
                                     engine::SceneObject::Destroy(screen);
                                     f.Frames(1);
                                 }};
         }},
        {"a view on its entity",
         [](HudFixture& f) {
             // The signal belongs to the entity, so the listeners function shares ownership of it
             // and the signal is still there to count once the view is gone.
             auto entity = std::make_shared<canopy::GridEntity>();
             auto* view = Component<canopy::DestructableView>(f, "Rock");
             view->LinkModel(entity);
             return Subscription{[entity] { return entity->KilledSignal.ListenerCount(); }, DestroyObject(f, view)};
         }},
        {"a view on the bus",
         [](HudFixture& f) {
             auto* view = Component<canopy::HoleEntityView>(f, "Hole");
             // Nothing here holds on to the entity, because the signal being counted belongs to
             // EventBus.
             view->LinkModel(std::make_shared<canopy::HoleEntity>(nullptr, engine::Vector2Int(0, 0)));
             return Subscription{[] { return canopy::EventBus::ProgressionKeyChangedSignal.ListenerCount(); },
                                 DestroyObject(f, view)};
         }},
        {"a state on the bus, its machine destroyed while it is active",
         [](HudFixture& f) {
             auto* fsm = Component<canopy::GameFSM>(f, "GameFSM");
             fsm->GotoState<canopy::DefaultState>();
             // Gives the machine a frame to enter the state, so that it is active when its object
             // is destroyed.
             f.Frames(1);
             return Subscription{[] { return canopy::EventBus::TreeClickedSignal.ListenerCount(); },
                                 DestroyObject(f, fsm)};
         }},
        {"an achievement type unloaded while it listens",
         [](HudFixture&) {
             auto type = std::make_shared<canopy::JobCompletedAchievementType>();
             type->StartListening();
             // The local pointer ends when this function returns, which leaves the copy in the
             // destroy function. Resetting that copy ends the object, and the lambda is mutable
             // because reset changes its capture.
             return Subscription{[] { return canopy::EventBus::JobCompletedSignal.ListenerCount(); },
                                 [type]() mutable { type.reset(); }};
         }},
        {"a quest requirement dropped without Dispose",
         [](HudFixture&) {
             auto requirement = std::make_shared<canopy::CompleteJobQuestRequirement>();
             // No cleanup method is called afterwards: the listener has to come off through
             // destruction alone, when the last shared pointer is reset.
             requirement->Initialize(true);
             return Subscription{[] { return canopy::EventBus::JobCompletedSignal.ListenerCount(); },
                                 [requirement]() mutable { requirement.reset(); }};
         }},
        {"a job entity dropped without Dispose",
         [](HudFixture&) {
             auto entity = std::make_shared<canopy::JobEntity>();
             // Initialize is what makes the entity listen; the count is taken after this, so it
             // already includes the entity.
             entity->Initialize();
             return Subscription{[] { return canopy::EventBus::ToggleNotificationsSignal.ListenerCount(); },
                                 [entity]() mutable { entity.reset(); }};
         }},
    };
    return cases;
}

TEST(SubscriptionOwnersTest, DestroyingTheOwnerTakesItsListenerOff) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.owner);
        // A new fixture for each row keeps scene objects of one owner away from the next. It is
        // declared before the subscription, whose functions may refer to it, and so is destroyed
        // after it.
        HudFixture f;
        Subscription subscription = c.subscribe(f);
        // Lets an owner that subscribes only once frames are running do so before the first count.
        f.Frames(1);
        const std::size_t heard = subscription.listeners();
        // Also protects the subtraction below: the count is unsigned, and 0 - 1 would wrap to a
        // huge number. A failure here ends the test, so later rows are not tried.
        ASSERT_GT(heard, 0u) << "the owner subscribed";
        subscription.destroyOwner();
        // Compared with the count before, not with zero, because others may listen to a game-wide
        // signal. Exactly one listener may go: the owner's own, and nobody else's.
        EXPECT_EQ(subscription.listeners(), heard - 1);
    }
}

}  // namespace
