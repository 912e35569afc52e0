// Taps reach an entity view through its tap relay and the recognizer's
// picked object, and the view's fog and interactability gate them.

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/InputEvent.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/views/ClickerComponent.h"
#include "game/views/DestructableView.h"
#include "game/world/JobEntity.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::DestructableView;
using canopy::EventBus;

// Changes nothing but the interactability, so a tap that raises nothing was stopped by that gate.
class SealedView : public DestructableView {
public:
    bool IsInteractable() const override { return false; }
};

class EntityViewTapTest : public ::testing::Test {
protected:
    // The scene reference is bound to a scene owned by the runtime, so t must stay declared before
    // it. With double taps off, a finger down and up counts as a click straight away.
    EntityViewTapTest() : scene(t.runtime->Scenes().CreateScene("World")) {
        t.runtime->Gestures().Settings().detectDoubleTap = false;
        listener = EventBus::DestructableClickedSignal.AddListener([this](DestructableView*) { ++clicks; });
    }
    // The bus is static and outlives the fixture, while the listener captures this; left
    // connected, it would later write to a destroyed test.
    ~EntityViewTapTest() override { EventBus::DestructableClickedSignal.RemoveListener(listener); }

    // Links every view to the fixture's one entity and overwrites child, so a following
    // TapOn(child) hits the view made last.
    template <class View> View* MakeView(const char* name) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(scene, name);
        child = engine::SceneObject::Create("Top", object);
        auto* view = object->AddComponent<View>();
        view->LinkModel(entity);
        return view;
    }

    // Feeds down and up with no frame between them. The position is the same for all taps, so the
    // scripted target alone tells them apart.
    void TapOn(engine::SceneObject* target) {
        engine::InputEvent down;
        down.type = engine::InputEventType::FingerDown;
        down.finger = 7;
        down.position = {100.0f, 100.0f};
        down.scriptedTarget = target;
        engine::InputEvent up = down;
        up.type = engine::InputEventType::FingerUp;
        t.runtime->Gestures().Feed(down);
        t.runtime->Gestures().Feed(up);
    }

    testing_support::GameTestRuntime t;
    engine::Scene& scene;
    std::shared_ptr<canopy::JobEntity> entity = std::make_shared<canopy::JobEntity>();
    engine::SceneObject* child = nullptr;
    canopy::Signal<DestructableView*>::Listener listener;
    int clicks = 0;
};

// The count goes 0, 1, 2: the sibling adds nothing, while the child and the view's own object add
// one each.
TEST_F(EntityViewTapTest, ATapOnAChildCountsAndOnASiblingDoesNot) {
    DestructableView* view = MakeView<DestructableView>("Rock");
    engine::SceneObject* sibling = engine::SceneObject::CreateIn(scene, "Beside");
    ASSERT_NE(view->Clicker(), nullptr);

    TapOn(sibling);
    EXPECT_EQ(clicks, 0);
    TapOn(child);
    EXPECT_EQ(clicks, 1);
    TapOn(&view->GetSceneObject());
    EXPECT_EQ(clicks, 2);
}

TEST_F(EntityViewTapTest, ADoubleTapClicksLikeASimpleTap) {
    t.runtime->Gestures().Settings().detectDoubleTap = true;
    DestructableView* view = MakeView<DestructableView>("Rock");
    int relayed = 0;
    view->Clicker()->ClickSignal.AddListener([&relayed] { ++relayed; });
    // No time passes between the two taps, so they form one double tap, and both the relay and the
    // bus must report 1, not 2.
    TapOn(child);
    TapOn(child);
    EXPECT_EQ(relayed, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EntityViewTapTest, FoggedOrNonInteractableViewsRaiseNothing) {
    DestructableView* fogged = MakeView<DestructableView>("Fogged");
    // The first test gets its clicks without setting this, so views start out of fog and it has to
    // be cleared here.
    fogged->IsOutOfFog = false;
    TapOn(child);
    MakeView<SealedView>("Sealed");
    TapOn(child);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EntityViewTapTest, ASecondViewOfAnEntityIsRefusedAndTheFirstStays) {
    DestructableView* first = MakeView<DestructableView>("First");
    MakeView<DestructableView>("Second");
    // The lookup still gives the first view after the second tried to link to the same entity.
    EXPECT_EQ(canopy::EntityView::FindView(entity.get()), first);
    entity->Dispose();
    // The fixture still holds the entity, so the pointer is valid; it is the disposal that removes
    // the view from the lookup.
    EXPECT_FALSE(canopy::EntityView::HasView(entity.get()));
}

TEST_F(EntityViewTapTest, ADisabledRelayHearsNothing) {
    DestructableView* view = MakeView<DestructableView>("Rock");
    view->Clicker()->SetEnabled(false);
    TapOn(child);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
