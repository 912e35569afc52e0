// An animal's view: taps reach the event bus only with a kind set, the
// figure fades out and in through the teleport material, and the movement
// speed goes to an animator only where there is one.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/AnimalView.h"
#include "game/views/ClickerComponent.h"
#include "support/WorldFixture.h"

namespace {

using canopy::AnimalView;

// Builds a root with the view and a child "Body" with the renderer, so the view has to find its
// renderer below itself. The kind is left unset; a test that needs it calls Setup().
class AnimalViewTest : public ::testing::Test {
protected:
    AnimalViewTest() : scene(f.runtime->Scenes().CreateScene("Area")) {
        f.MakeWorld();
        type = f.Asset<canopy::AnimalType>("Animals/Tapir", {{"$type", "AnimalType"},
                                                             {"guid", "eeeeeeee-0000-4000-8000-000000000101"},
                                                             {"BehaviourType", "MovingOverGround"}});
        engine::SceneObject* root = engine::SceneObject::CreateIn(scene, "Tapir");
        engine::SceneObject* body = engine::SceneObject::Create("Body", root);
        body->AddComponent<engine::MeshRenderer>();
        view = root->AddComponent<AnimalView>();
        // One frame is run so that the components are up before a test uses them.
        f.Frames(1);
    }
    // The bus signal is static and outlives the fixture, while the listener in the tap test
    // captures locals by reference. It must not stay connected for the next test.
    ~AnimalViewTest() override { canopy::EventBus::AnimalClickedSignal.RemoveAllListeners(); }

    testing_support::WorldFixture f;
    engine::Scene& scene;
    const canopy::AnimalType* type = nullptr;
    AnimalView* view = nullptr;
};

TEST_F(AnimalViewTest, ATapReachesTheBusOnlyWhenTheKindIsSet) {
    std::vector<AnimalView*> tapped;
    auto listening = canopy::EventBus::AnimalClickedSignal.Connect([&](AnimalView* v) { tapped.push_back(v); });
    auto* clicker = view->GetSceneObject().GetComponent<canopy::ClickerComponent>();
    ASSERT_NE(clicker, nullptr) << "the view brings its own clicker";
    // The same clicker is dispatched twice, before and after Setup(). The first tap is dropped
    // rather than kept for later, so the list ends with exactly one entry.
    clicker->ClickSignal.Dispatch();
    EXPECT_TRUE(tapped.empty());
    view->Setup(type);
    clicker->ClickSignal.Dispatch();
    EXPECT_EQ(tapped, std::vector<AnimalView*>{view});
}

TEST_F(AnimalViewTest, TheFigureFadesOutAndInAgainWithItsOwnMaterialBack) {
    engine::MeshRenderer* body = view->MainRenderer();
    // Taken before OnSpawned(), because the fade puts another material on the renderer; the last
    // check compares against this one.
    const auto own = body->GetSharedMaterial();
    view->OnSpawned();
    EXPECT_TRUE(view->IsAppearing());
    // Two frames short of the end of the fade out at 60 frames a second, when the figure is nearly
    // invisible but has not begun to return.
    f.Frames(static_cast<int>(AnimalView::FADE_OUT_SECONDS * 60.0f) - 2);
    EXPECT_LT(body->GetFloat(engine::Material::OPACITY, 1.0f), 0.2f) << "faded out";
    // The limit of 120 frames, or 2 s, makes a fade that never ends fail the test instead of
    // hanging it.
    EXPECT_TRUE(f.FramesUntil([&] { return !view->IsAppearing(); }, 120));
    EXPECT_FLOAT_EQ(body->GetFloat(engine::Material::OPACITY, 1.0f), 1.0f);
    EXPECT_EQ(body->GetSharedMaterial(), own);
}

TEST_F(AnimalViewTest, TheMovementSpeedGoesToTheAnimatorOnlyWhereThereIsOne) {
    engine::MemoryLogSink log;
    view->SetAnimationMovementSpeed(0.7f);
    EXPECT_TRUE(log.Entries().empty()) << "no animator: nothing happens, nothing is reported";
    EXPECT_FLOAT_EQ(view->SpeedAt(0.3f), 1.0f) << "no curve drawn: full speed";
    // The curve rises from 0 to 2, so halfway along it gives 1.
    view->SpeedOverMovement = engine::Curve({{0.0f, 0.0f}, {1.0f, 2.0f}});
    EXPECT_FLOAT_EQ(view->SpeedAt(0.5f), 1.0f);
}

}  // namespace
