// The camera rig: zoom limits, drags that keep the ground under the finger,
// the elastic edge, inertia, tweens with a screen offset, the bounds snap
// and what the camera can see.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/views/camera/CameraView.h"
#include "game/views/camera/ScreenshakeClip.h"
#include "game/views/camera/ScreenshakeClipBehaviour.h"
#include "game/views/WorldPicker.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::CameraView;
using engine::Vector2;
using engine::Vector3;

// In degrees; the constructor converts it to radians for glm.
constexpr float PITCH = 50.0f;
// Halfway between the zoom limits of 130 and 350, so the normalized zoom at the start is (240 -
// 130) / 220 = 0.5.
constexpr float START_ZOOM = 240.0f;

// Builds the smallest rig a CameraView works on: a root that moves over the ground and a child
// camera that looks down at it. Input goes through the runtime's gestures, as Feed and Wheel show,
// and time passes only through Frames, at sixty frames to the second.
class CameraViewTest : public ::testing::Test {
protected:
    CameraViewTest() : scene(t.runtime->Scenes().CreateScene("World")) {
        rig = engine::SceneObject::CreateIn(scene, "CameraRig");
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Camera", rig);
        const float pitch = glm::radians(PITCH);
        // Up by 240 * sin 50, about 183.9, and back by 240 * cos 50, about 154.3. The camera is
        // thus 240 units from the rig, and the pitch below turns it to face the rig's origin.
        cameraObject->localPosition = Vector3(0.0f, std::sin(pitch), -std::cos(pitch)) * START_ZOOM;
        cameraObject->localRotation = glm::angleAxis(pitch, Vector3(1.0f, 0.0f, 0.0f));
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->fieldOfView = 6.5f;
        camera->nearClipPlane = 20.0f;
        // The view is added once its camera exists, and the mask is set before the frame that
        // starts it. During that start it takes its zoom from the camera's distance.
        view = rig->AddComponent<CameraView>();
        view->cameraBoundsMask = engine::LayerBit(canopy::WorldPicker::CAMERA_BOUNDS_LAYER);
        t.Frames(1);
    }

    // The layer must match the mask given to the view in the constructor, or the view would not
    // find the box. The size is the full width: a box of 10 centred on x = 50 begins at 45.
    engine::BoxCollider* AddBounds(const Vector3& centre, const Vector3& size) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(scene, "Bounds");
        object->SetLayer(canopy::WorldPicker::CAMERA_BOUNDS_LAYER);
        object->localPosition = centre;
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = size;
        return box;
    }

    // Passes one event on without running a frame, so what a test sees right after it was done
    // while the event was handled.
    void Feed(engine::InputEventType type, Vector2 position, std::int64_t finger = 1) {
        engine::InputEvent event;
        event.type = type;
        event.position = position;
        event.finger = finger;
        t.runtime->Gestures().Feed(event);
    }

    // Positive steps zoom in. Unlike Feed this runs a frame after the event.
    void Wheel(float steps) {
        engine::InputEvent event;
        event.type = engine::InputEventType::Wheel;
        event.position = {270.0f, 480.0f};
        event.wheel = {0.0f, steps};
        t.runtime->Gestures().Feed(event);
        t.Frames(1);
    }

    // Must stay above scene: members are initialised in the order of their declaration, and the
    // constructor makes the scene from this runtime.
    testing_support::GameTestRuntime t;
    engine::Scene& scene;
    engine::SceneObject* rig = nullptr;
    engine::Camera* camera = nullptr;
    CameraView* view = nullptr;
};

TEST_F(CameraViewTest, StartsFromTheAuthoredCameraDistance) {
    EXPECT_NEAR(view->ZoomDistance(), START_ZOOM, 1e-3f);
    EXPECT_NEAR(view->NormalizedZoom(), (START_ZOOM - 130.0f) / 220.0f, 1e-5f);
    EXPECT_NEAR(view->TargetNormalizedZoom, view->NormalizedZoom(), 1e-6f);
}

TEST_F(CameraViewTest, TheWheelAndPinchStayWithinTheZoomLimits) {
    Wheel(100.0f);
    EXPECT_FLOAT_EQ(view->ZoomDistance(), 130.0f);
    Wheel(-100.0f);
    EXPECT_FLOAT_EQ(view->ZoomDistance(), 350.0f);
    // From 350 two steps lead to 335, so one step is worth 7.5 units.
    Wheel(2.0f);
    EXPECT_FLOAT_EQ(view->ZoomDistance(), 335.0f);
    // The zoom is the length of the camera's local position; the rig itself stays where it is.
    EXPECT_NEAR(glm::length(view->CameraTransform()->localPosition), 335.0f, 1e-3f);

    // Fingers moving far apart zoom in to the limit, never past it.
    Feed(engine::InputEventType::FingerDown, {200.0f, 480.0f}, 1);
    // The fingers start 140 pixels apart and end 540 apart. The gain of 400 pixels at 0.4 units
    // each takes 160 off the distance: 335 - 160 = 175.
    Feed(engine::InputEventType::FingerDown, {340.0f, 480.0f}, 2);
    Feed(engine::InputEventType::FingerMotion, {0.0f, 480.0f}, 1);
    Feed(engine::InputEventType::FingerMotion, {540.0f, 480.0f}, 2);
    EXPECT_FLOAT_EQ(view->ZoomDistance(), 335.0f - 400.0f * 0.4f);
    // Another 2000 pixels would take off 800 more, so the distance stops at the limit of 130.
    Feed(engine::InputEventType::FingerMotion, {-2000.0f, 480.0f}, 1);
    EXPECT_FLOAT_EQ(view->ZoomDistance(), 130.0f);

    // Lifting the limits does not free the zoom entirely: a request for 1000 still ends at 400.
    view->DisableZoomLimitations();
    view->SetZoom(1000.0f);
    EXPECT_FLOAT_EQ(view->ZoomDistance(), 400.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 5000.0f);
}

TEST_F(CameraViewTest, ADragKeepsTheAnchoredGroundPointUnderTheFinger) {
    // Wide enough that the drag stays well inside, where the elastic edge does not slow the rig
    // and break the match between finger and ground.
    AddBounds(Vector3(0.0f), Vector3(200.0f, 1.0f, 200.0f));
    Vector3 anchor(0.0f);
    // Takes the ground point at the gesture's own start position, before the later motion moves
    // the rig.
    t.runtime->Gestures().Subscribe(engine::GestureKind::DragStart,
                                    [&](const engine::Gesture& g) { anchor = view->ShootRay(g.position); });
    int drags = 0;
    view->DraggedSignal.AddListener([&drags] { ++drags; });

    Feed(engine::InputEventType::FingerDown, {270.0f, 480.0f});
    // This 40 pixel move starts the drag; the next one carries it on. No frame runs between them,
    // so the rig follows within the events themselves.
    Feed(engine::InputEventType::FingerMotion, {270.0f, 520.0f});
    Feed(engine::InputEventType::FingerMotion, {330.0f, 650.0f});
    ASSERT_TRUE(view->IsDragging);
    EXPECT_GT(drags, 0);
    // Once the rig has moved, the ray through the finger's new place must hit the ground point
    // that was anchored at the start.
    const Vector3 under = view->ShootRay({330.0f, 650.0f});
    EXPECT_NEAR(under.x, anchor.x, 1e-3f);
    EXPECT_NEAR(under.z, anchor.z, 1e-3f);
    EXPECT_GT(glm::length(rig->WorldPosition()), 0.5f);

    Feed(engine::InputEventType::FingerUp, {330.0f, 650.0f});
    EXPECT_FALSE(view->IsDragging);
    // Letting go ends the drag but leaves a velocity behind, which is what inertia then uses up.
    EXPECT_GT(glm::length(view->Velocity()), 0.0f);
}

// The factor is 1 - distance / 10, held at zero from ten units on: 2.5 gives 0.75, and 14 gives 0
// rather than -0.4.
TEST(CameraViewRules, TheElasticFactorFallsToNothingTenUnitsOut) {
    struct Case {
        float distance, factor;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{2.5f, 0.75f}, Case{5.0f, 0.5f}, Case{10.0f, 0.0f}, Case{14.0f, 0.0f}})
        EXPECT_FLOAT_EQ(CameraView::ElasticFactor(c.distance), c.factor) << c.distance;
}

// Above the deadzone of 5 a step keeps 98 percent: 5.2 becomes 5.096. At 5 and below it keeps a
// further 80 percent of that, 0.98 * 0.8 = 0.784, so 5.0 becomes 3.92. The speed of exactly 5
// belongs to the harder side.
TEST(CameraViewRules, InertiaDampsByTwoPercentAndHarderBelowTheDeadzone) {
    struct Case {
        float speed, after;
    };
    for (const Case c : {Case{100.0f, 98.0f}, Case{5.2f, 5.096f}, Case{5.0f, 3.92f}, Case{1.0f, 0.784f}, Case{0.0f, 0.0f}})
        EXPECT_NEAR(CameraView::DampVelocity(Vector3(c.speed, 0.0f, 0.0f), 5.0f).x, c.after, 1e-4f) << c.speed;
}

TEST_F(CameraViewTest, InertiaCarriesTheRigAndDiesAway) {
    AddBounds(Vector3(0.0f), Vector3(200.0f, 1.0f, 200.0f));
    view->SetVelocity(Vector3(6.0f, 0.0f, 0.0f));
    t.Frames(1);
    // One frame at speed 6 is 6 / 60 = 0.1. The rig moves by the speed it had before damping;
    // damped first, it would have moved 0.098.
    EXPECT_NEAR(rig->WorldPosition().x, 0.1f, 1e-4f);
    EXPECT_NEAR(view->Velocity().x, 5.88f, 1e-4f);
    t.Frames(300);
    EXPECT_LT(view->Velocity().x, 1e-3f);
}

TEST_F(CameraViewTest, TweenToWithAnOffsetShowsTheTargetThatFarBelowTheCentre) {
    const Vector3 target(3.0f, 0.0f, 4.0f);
    view->TweenTo(target, 0.5f, Vector2(0.0f, 200.0f));
    // Forty frames are about 0.67 seconds, enough for the tween of 0.5 to end before the target is
    // projected.
    t.Frames(40);
    const Vector3 onScreen = camera->WorldToScreenPoint(target);
    EXPECT_NEAR(onScreen.x, 270.0f, 0.5f);
    // Screen y grows upwards here and the centre is (270, 480), so 200 below it is 280.
    EXPECT_NEAR(onScreen.y, 480.0f - 200.0f, 0.5f);
}

TEST_F(CameraViewTest, FarOutsideEveryBoundsItSnapsTowardTheNearestNotTheOrigin) {
    // Covers x from 45 to 55 and z from -5 to 5, so the point nearest to the rig at (0, 0, 30) is
    // the corner (45, 0, 5).
    AddBounds(Vector3(50.0f, 0.0f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    rig->SetWorldPosition(Vector3(0.0f, 0.0f, 30.0f));
    EXPECT_TRUE(view->IsOutOfBounds());
    const Vector3 closest = view->ClosestBoundsPoint();
    EXPECT_NEAR(closest.x, 45.0f, 1e-4f);
    EXPECT_NEAR(closest.z, 5.0f, 1e-4f);
    t.Frames(30);
    // The rig starts at x = 0, so a pull toward the origin would leave x unchanged. Growing past 5
    // shows that the box draws it.
    EXPECT_GT(rig->WorldPosition().x, 5.0f);
    EXPECT_LT(rig->WorldPosition().z, 30.0f);
}

TEST_F(CameraViewTest, WithoutAnyBoundsTheRigStaysWhereItIs) {
    rig->SetWorldPosition(Vector3(4.0f, 0.0f, 4.0f));
    t.Frames(10);
    EXPECT_NEAR(rig->WorldPosition().x, 4.0f, 1e-5f);
    EXPECT_NEAR(rig->WorldPosition().z, 4.0f, 1e-5f);
}

TEST_F(CameraViewTest, ANewZoomTweenReplacesTheOneUnderWay) {
    view->TweenZoom(1.0f, 1.0f);
    t.Frames(30);
    view->TweenZoom(0.0f, 0.2f);
    EXPECT_FLOAT_EQ(view->TargetNormalizedZoom, 0.0f);
    // Ninety frames reach well past the time at which the first tween would have ended. Had it
    // survived, it would have taken the zoom back out to 350.
    t.Frames(90);
    EXPECT_NEAR(view->ZoomDistance(), 130.0f, 1e-3f);
}

// There are no bounds in this scene, so no snap can move the rig after Unfocus, and any drift in
// the 30 frames would come from a surviving tween. The target zoom falls back to where the zoom
// stopped, not to the 1.0 that was asked for.
TEST_F(CameraViewTest, UnfocusKillsTheTweensAndResetsTheTargetZoom) {
    view->Focus(Vector3(5.0f, 0.0f, 5.0f));
    view->TweenZoom(1.0f);
    t.Frames(10);
    view->Unfocus();
    const Vector3 stopped = rig->WorldPosition();
    const float zoom = view->ZoomDistance();
    t.Frames(30);
    EXPECT_NEAR(rig->WorldPosition().x, stopped.x, 1e-5f);
    EXPECT_FLOAT_EQ(view->ZoomDistance(), zoom);
    EXPECT_FLOAT_EQ(view->TargetNormalizedZoom, view->NormalizedZoom());
}

TEST_F(CameraViewTest, ThePointBehindTheCameraOrOnTheEdgeIsNotSeen) {
    EXPECT_TRUE(view->CanCameraSeeWorldPoint(view->LookAtPosition()));
    const Vector3 behind = camera->Position() - camera->Forward() * 50.0f;
    EXPECT_FALSE(view->CanCameraSeeWorldPoint(behind));
    // Viewport x = 0 is the very left border, at a depth of 200 that is far beyond the near plane
    // of 20. A point exactly on the border counts as not seen.
    const Vector3 edge = camera->ViewportToWorld(Vector3(0.0f, 0.5f, 200.0f));
    EXPECT_FALSE(view->CanCameraSeeWorldPoint(edge));
}

TEST_F(CameraViewTest, ThePositionIsSavedOnlyOutsideAFocus) {
    auto world = std::make_shared<canopy::World>("test", std::vector<std::shared_ptr<canopy::Forest>>{}, std::vector<std::shared_ptr<canopy::StaticEntity>>{});
    canopy::World::SetInstance(world);
    // Puts the positions used below inside the bounds, so the saved values are not altered by a
    // snap.
    AddBounds(Vector3(0.0f), Vector3(200.0f, 1.0f, 200.0f));
    view->Initialize();
    rig->SetWorldPosition(Vector3(2.0f, 0.0f, 3.0f));
    t.Frames(1);
    EXPECT_TRUE(world->IsCameraPositionSet);
    EXPECT_NEAR(world->CameraPosition.x, 2.0f, 1e-5f);

    view->Focus(Vector3(8.0f, 0.0f, 8.0f), 0.1f);
    // The focus tween of 0.1 seconds is long over after these 20 frames, yet the world keeps the
    // old x of 2. The rig's new place is saved in the first frame after Unfocus.
    t.Frames(20);
    EXPECT_NEAR(world->CameraPosition.x, 2.0f, 1e-5f);
    view->Unfocus();
    t.Frames(1);
    EXPECT_NEAR(world->CameraPosition.x, 8.0f, 1e-3f);
    // The instance is global and would otherwise outlive this test.
    canopy::World::SetInstance(nullptr);
}

TEST_F(CameraViewTest, ADragOverTheUiLeavesTheCameraAlone) {
    AddBounds(Vector3(0.0f), Vector3(200.0f, 1.0f, 200.0f));
    // A static hook shared by every CameraView, so it is cleared again at the end. The 120 pixel
    // move below would start a drag without it, as 40 are enough elsewhere.
    CameraView::IsPointerOverUI = [](Vector2) { return true; };
    Feed(engine::InputEventType::FingerDown, {270.0f, 480.0f});
    Feed(engine::InputEventType::FingerMotion, {270.0f, 600.0f});
    EXPECT_FALSE(view->IsDragging);
    CameraView::IsPointerOverUI = nullptr;
}

TEST_F(CameraViewTest, AScreenShakeClipShakesTheRigForTheClipsDurationAtItsIntensity) {
    // A rig whose camera hangs from a shake object.
    engine::SceneObject::Destroy(rig);
    // The destruction is given a frame to take effect. From here on the fixture's rig, camera and
    // view point to destroyed objects and must not be used.
    t.Frames(1);
    engine::SceneObject* shakingRig = engine::SceneObject::CreateIn(scene, "ShakingRig");
    // The shake moves this object between rig and camera, so the rig's own position stays free for
    // drags and tweens.
    engine::SceneObject* shake = engine::SceneObject::Create("Shake", shakingRig);
    engine::SceneObject::Create("Camera", shake)->AddComponent<engine::Camera>();
    shakingRig->AddComponent<CameraView>();
    t.Frames(1);
    canopy::ScreenshakeClip clip;
    clip.ShakeIntensity = 2.0f;
    EXPECT_EQ(canopy::ScreenshakeClipBehaviour().ShakeIntensity, 1.0f);
    const auto behaviour = clip.CreateBehaviour();
    EXPECT_EQ(behaviour->ShakeIntensity, 2.0f);

    behaviour->OnBehaviourPlay(0.5f);
    EXPECT_TRUE(t.runtime->Tweens().IsTweening(*shake));
    float farthest = 0.0f;
    // The clip lasts 30 frames. These 25 fall within it and keep the largest offset seen, since a
    // single frame may catch the shake near zero; the 10 after them pass its end.
    for (int i = 0; i < 25; ++i) {
        t.Frames(1);
        farthest = std::max(farthest, glm::length(shake->localPosition));
    }
    EXPECT_GT(farthest, 0.05f);
    EXPECT_LE(farthest, 2.0f + 1e-3f) << "within its intensity";
    t.Frames(10);
    EXPECT_FALSE(t.runtime->Tweens().IsTweening(*shake)) << "over after the clip's half second";
}

}  // namespace
