// The animal spawner and its spawn points: what the camera counts as seen,
// which point a kind goes to, the removal out of sight, and the camera
// following an animal that its point takes away.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TimelinePlayer.h"
#include "game/core/EventBus.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/AnimalView.h"
#include "game/creatures/BezierSplineComponent.h"
#include "game/creatures/spawning/AnimalSpawnerView.h"
#include "game/creatures/spawning/CameraSight.h"
#include "game/creatures/spawning/IdleAnimalBehaviourView.h"
#include "game/creatures/spawning/JumpTreeAnimalBehaviourView.h"
#include "game/creatures/spawning/PathAnimalBehaviourView.h"
#include "game/creatures/spawning/TimelineAnimalBehaviourView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"
#include "game/states/AnimalStaging.h"
#include "support/WorldFixture.h"

namespace {

using canopy::AnimalBehaviourView;
using canopy::AnimalSpawnerView;
using canopy::AnimalType;
using canopy::AnimalView;
using canopy::CameraSight;
using engine::Vector3;

// The rig's tilt in degrees and its distance from the point it looks at.
constexpr float PITCH = 50.0f;
constexpr float ZOOM = 240.0f;
// Far to the side: the rig's narrow lens never sees it.
const Vector3 UNSEEN(400.0f, 0.0f, 0.0f);

class AnimalSpawnerTest : public ::testing::Test {
protected:
    AnimalSpawnerTest() : scene(f.runtime->Scenes().CreateScene("Area")) {
        // Figure is a standing animal with a visible body.
        f.content_.Write("Templates/Animals/Figure.json",
                         {{"name", "Figure"},
                          {"components", {{{"$type", "AnimalView"}, {"mainRenderer", "Body"}}}},
                          {"children", {{{"name", "Body"}, {"components", {{{"$type", "MeshRenderer"}, {"mesh", "Sphere"}}}}}}}});
        // Walker moves with no idle time and no randomness, so path tests run the same way each
        // time and should see no rests.
        f.content_.Write("Templates/Animals/Walker.json",
                         {{"name", "Walker"},
                          {"components", {{{"$type", "AnimalView"}, {"MoveTime", 1}, {"IdleTime", 0}, {"Randomness", 0}}}},
                          {"children", {{{"name", "Body"}, {"components", {{{"$type", "MeshRenderer"}, {"mesh", "Sphere"}}}}}}}});
        f.MakeWorld();
        rig = engine::SceneObject::CreateIn(scene, "CameraRig");
        engine::SceneObject* lens = engine::SceneObject::Create("Camera", rig);
        const float pitch = glm::radians(PITCH);
        // Puts the lens 240 units from the rig on a 50 degree slope, about 184 up and 154 back.
        // Tilted down by the same angle, it looks straight at the rig's position, so a point at
        // the origin is in the middle of the view.
        lens->localPosition = Vector3(0.0f, std::sin(pitch), -std::cos(pitch)) * ZOOM;
        lens->localRotation = glm::angleAxis(pitch, Vector3(1.0f, 0.0f, 0.0f));
        camera = lens->AddComponent<engine::Camera>();
        // At 240 units an opening of 6.5 degrees covers only about 27 units, which is why a point
        // 400 to the side is far outside.
        camera->fieldOfView = 6.5f;
        camera->nearClipPlane = 20.0f;
        rig->AddComponent<canopy::CameraView>();
        // Created before any spawn point, so that the points find a spawner to join when they
        // wake.
        spawner = engine::SceneObject::CreateIn(scene, "AnimalSpawner")->AddComponent<AnimalSpawnerView>();
        f.Frames(1);
    }

    // Creates an animal kind with four facts, of which found are known. The counter gives each
    // kind its own guid; it fills a single digit, so one test can make at most nine kinds before
    // the guid grows too long.
    const AnimalType* Animal(const std::string& name, const char* behaviour, int found, const char* figure = "Animals/Figure") {
        const AnimalType* type = f.Asset<AnimalType>("Animals/" + name, {{"$type", "AnimalType"},
                                                                         {"guid", "eeeeeeee-0000-4000-8000-00000000000" + std::to_string(++animals)},
                                                                         {"ViewTemplate", figure},
                                                                         {"BehaviourType", behaviour},
                                                                         {"factsAmount", 4}});
        f.world->AnimalFactTracker.SetAmount(type, found, false, false);
        return type;
    }
    template <class Point = canopy::IdleAnimalBehaviourView>
    Point* SpawnPoint(const std::string& name, const Vector3& position, std::vector<canopy::AnimalBehaviourType> kinds,
                      bool spotting = true) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(scene, name);
        object->SetWorldPosition(position);
        // The object is active, so the point wakes and joins the spawner right here, before its
        // kinds are filled in. The spawner therefore has to read the kinds when it chooses a
        // point, not when the point joins.
        auto* point = object->AddComponent<Point>();
        point->behaviourTypes = std::move(kinds);
        point->canBeUsedForSpotting = spotting;
        return point;
    }

    // Declared before scene, which the constructor binds to a scene made by this fixture.
    testing_support::WorldFixture f;
    engine::Scene& scene;
    engine::SceneObject* rig = nullptr;
    engine::Camera* camera = nullptr;
    AnimalSpawnerView* spawner = nullptr;
    int animals = 0;
};

using Kind = canopy::AnimalBehaviourType;

// The right and top edges at 1 count as inside, the left and bottom edges at 0 don't, and the
// depth must be greater than 0.
TEST_F(AnimalSpawnerTest, OnlyPointsInFrontOfTheCameraAndInsideItsViewAreSeen) {
    struct Case {
        Vector3 viewport;
        bool seen;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 10.0f}, true},  {{1.0f, 1.0f, 10.0f}, true},   {{0.0f, 0.5f, 10.0f}, false},
        {{0.5f, 0.0f, 10.0f}, false}, {{1.01f, 0.5f, 10.0f}, false}, {{0.5f, 0.5f, -10.0f}, false},
        {{0.5f, 0.5f, 0.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CameraSight::InViewport(c.viewport), c.seen)
            << c.viewport.x << " " << c.viewport.y << " " << c.viewport.z;

    const Vector3 eye = camera->Position();
    // Dividing by a negative depth still gives a position inside the view, so a check on x and y
    // alone would call this point seen. Only the depth tells it apart.
    const Vector3 behind = eye - camera->Forward() * 50.0f;
    const Vector3 projected = camera->WorldToViewportPoint(behind);
    ASSERT_NEAR(projected.x, 0.5f, 1e-3f) << "behind the camera it projects into the middle of the view";
    EXPECT_FALSE(CameraSight::Sees(behind));
    EXPECT_TRUE(CameraSight::Sees(Vector3(0.0f)));
    EXPECT_FALSE(CameraSight::Sees(UNSEEN));
    EXPECT_FALSE(SpawnPoint("Behind", behind, {Kind::IdleOnGround})->InCameraFrustrum());
    EXPECT_TRUE(SpawnPoint("Ahead", Vector3(0.0f), {Kind::IdleOnGround})->InCameraFrustrum());
}

// All points are in view and differ in one respect each: Taken is occupied, Off and Second are
// inactive, and Other takes only fish. That leaves Free as the single choice, so the random pick
// has a known result.
TEST_F(AnimalSpawnerTest, AKindGoesOnlyToAFreeActivePointThatTakesItAndIsNeverShownTwice) {
    const AnimalType* turtle = Animal("Turtle", "MovingOverGround", 4);
    // Two facts of four are too few for the glider to be a candidate.
    const AnimalType* glider = Animal("Glider", "SugarGlider", 2);
    auto* taken = SpawnPoint("Taken", Vector3(0.0f), {Kind::MovingOverGround, Kind::Flying});
    auto* off = SpawnPoint("Off", Vector3(0.5f, 0.0f, 0.0f), {Kind::MovingOverGround});
    auto* other = SpawnPoint("Other", Vector3(1.0f, 0.0f, 0.0f), {Kind::Fish});
    auto* free = SpawnPoint("Free", Vector3(1.5f, 0.0f, 0.0f), {Kind::MovingOverGround});
    auto* second = SpawnPoint("Second", Vector3(2.0f, 0.0f, 0.0f), {Kind::MovingOverGround}, false);
    const AnimalType* hornbill = Animal("Hornbill", "Flying", 4);
    ASSERT_EQ(spawner->AnimalBehaviours().size(), 5u) << "points join the spawner as they wake";
    ASSERT_NE(taken->SpawnAnimal(hornbill), nullptr);
    off->GetSceneObject().SetActive(false);
    second->GetSceneObject().SetActive(false);

    EXPECT_EQ(spawner->Candidates(AnimalType::All()), std::vector<const AnimalType*>{turtle})
        << "the glider lacks facts, the hornbill is shown";
    EXPECT_EQ(spawner->SpawnRandomAnimal(), free);
    EXPECT_EQ(free->CurrentAnimalType(), turtle);
    EXPECT_EQ(free->CurrentAnimalView()->AnimalType(), turtle);
    EXPECT_FALSE(off->IsOccupied());
    EXPECT_FALSE(other->IsOccupied());

    // Second is now active, empty and takes the turtle's kind. The refusal must come from the
    // turtle being on show and not from a lack of points.
    second->GetSceneObject().SetActive(true);
    EXPECT_EQ(spawner->SpawnRandomAnimal(), nullptr) << "the turtle is shown already";
    EXPECT_FALSE(second->IsOccupied());
    free->DespawnAnimal();
    // Both points could take the turtle now, but Second was made with spotting switched off.
    EXPECT_EQ(spawner->FindBehaviourViewForSpotting(turtle), free) << "the second point is not for spotting";
    EXPECT_EQ(spawner->FindBehaviourViewForSpotting(glider), nullptr) << "no point takes a glider";
    // The wait shrinks as more kinds are known. The three values fit 75 / (n + 1) in whole
    // numbers: 75 for 0, 75 / 4 = 18 for 3, and 75 / 81 = 0 for 80.
    EXPECT_EQ(AnimalSpawnerView::WaitSeconds(0), 75);
    EXPECT_EQ(AnimalSpawnerView::WaitSeconds(3), 18);
    EXPECT_EQ(AnimalSpawnerView::WaitSeconds(80), 0);
    // Counts a kind as soon as it has one fact, so the half-known glider is included here although
    // it is no candidate.
    EXPECT_EQ(AnimalSpawnerView::KindsWithFacts(AnimalType::All()), 3);
}

TEST_F(AnimalSpawnerTest, TheGameStartShowsAKnownAnimalAndLaterRoundsWaitForTheIdleState) {
    const AnimalType* turtle = Animal("Turtle", "MovingOverGround", 4);
    Animal("Glider", "SugarGlider", 1);
    auto* point = SpawnPoint("Bank", Vector3(0.0f), {Kind::MovingOverGround});
    // The animal is placed while the signal is being dispatched; no frame runs before the check.
    // Only the turtle can appear, as the glider has one fact of four.
    canopy::EventBus::GameInitializedSignal.Dispatch();
    EXPECT_EQ(point->CurrentAnimalType(), turtle) << "one attempt per kind with facts, at once";
    point->DespawnAnimal();
    // Two kinds have facts, so the time run is the wait for two kinds plus one second, at 60
    // frames a second. A round that did spawn would have done so by then.
    f.Frames(60 * (AnimalSpawnerView::WaitSeconds(2) + 1));
    EXPECT_FALSE(point->IsOccupied()) << "no interaction machine, so never the idle state: the round is skipped";
}

TEST_F(AnimalSpawnerTest, AnAnimalOutOfSightGoesAfterThreeSecondsUnlessSeenOrInItsSequence) {
    struct Case {
        const char* what;
        bool seen;
        bool playing;
        float seconds;
        bool stays;
    };
    // The cases at 2.9 and 3.2 seconds lie on either side of the limit of 3. The two that stay run
    // for 10 seconds, far beyond it.
    const Case cases[] = {
        {"seen", true, false, 10.0f, true},
        {"unseen, not yet", false, false, 2.9f, true},
        {"unseen, past three seconds", false, false, 3.2f, false},
        {"unseen in its sequence", false, true, 10.0f, true},
    };
    const AnimalType* bear = Animal("Bear", "IdleOnGround", 4);
    for (const Case& c : cases) {
        auto* point = SpawnPoint<canopy::TimelineAnimalBehaviourView>(c.what, c.seen ? Vector3(0.0f) : UNSEEN, {Kind::IdleOnGround});
        AnimalView* view = point->SpawnAnimal(bear);
        ASSERT_NE(view, nullptr) << c.what;
        // Gives the animal a running sequence of 20 seconds, longer than the 10 seconds of the
        // case, so it can't end during the wait. The track scales from 1 to 1 and leaves the
        // figure's size as it is, so the sequence has no effect on visibility.
        if (c.playing) {
            auto* director = view->GetSceneObject().AddComponent<engine::TimelinePlayer>();
            engine::TimelinePlayer::Track still;
            still.kind = engine::TimelinePlayer::TrackKind::Scale;
            still.end = 20.0f;
            still.from = still.to = engine::Vector4(1.0f);
            director->clips.push_back({"Dance", {still}});
            director->Play();
        }
        EXPECT_EQ(view->InCameraFrustrum(), c.seen) << c.what;
        // Rounded to the nearest frame, since cutting off a product just below a whole number
        // would lose one.
        f.Frames(static_cast<int>(std::lround(c.seconds * 60.0f)));
        EXPECT_EQ(point->IsOccupied(), c.stays) << c.what;
        EXPECT_EQ(point->CurrentAnimalType() == bear, c.stays) << c.what;
        // Clears the point before the next case. It is also called when the animal has already
        // gone, so despawning an empty point has to do nothing.
        point->DespawnAnimal();
        f.Frames(1);
    }
}

// Each case walks the same path of 3 units. A looped path keeps the animal on it, an open one
// either removes the animal at its end or lets it walk on past x = 3.
TEST_F(AnimalSpawnerTest, APathAnimalWalksOnWithoutRestsAndOnlyAnOpenPathEnds) {
    struct Case {
        const char* what;
        bool loop;
        bool destroyOnEnd;
        bool stays;
        bool onThePath;
    };
    const Case cases[] = {
        {"looped", true, false, true, true},
        {"open, removed at the end", false, true, false, false},
        {"open, walking straight on", false, false, true, false},
    };
    const AnimalType* tapir = Animal("Tapir", "MovingOverGround", 4, "Animals/Walker");
    for (const Case& c : cases) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(scene, c.what);
        auto* spline = object->AddComponent<canopy::BezierSplineComponent>();
        // Four evenly spaced control points on a line make the curve a straight segment, so its
        // length is exactly the distance of 3 and x alone shows whether the animal is still on the
        // path.
        spline->points = {Vector3(0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f), Vector3(3.0f, 0.0f, 0.0f)};
        auto* path = object->AddComponent<canopy::PathAnimalBehaviourView>();
        path->behaviourTypes = {Kind::MovingOverGround};
        path->loop = c.loop;
        path->destroyOnEnd = c.destroyOnEnd;
        ASSERT_NEAR(path->SplineLength(), 3.0f, 1e-3f) << c.what;
        AnimalView* view = path->SpawnAnimal(tapir);
        ASSERT_NE(view, nullptr) << c.what;
        bool rested = false;
        // Runs for up to six seconds and stops early once the animal has been removed, since its
        // view must not be read after that.
        for (int frame = 0; frame < 60 * 6 && path->IsOccupied(); ++frame) {
            f.Frames(1);
            // Remembers a single frame of standing still, so a short rest in the middle isn't
            // missed.
            rested = rested || !path->IsMoving();
        }
        EXPECT_FALSE(rested) << c.what << ": no rests with an idle time of 0";
        EXPECT_EQ(path->IsOccupied(), c.stays) << c.what;
        if (path->IsOccupied()) {
            const Vector3 at = view->GetSceneObject().WorldPosition();
            // The margin of 0.01 allows for rounding at both ends of the path.
            EXPECT_EQ(at.x >= -0.01f && at.x <= 3.01f, c.onThePath) << c.what << " at " << at.x;
        }
        path->DespawnAnimal();
        f.Frames(1);
    }
}

// The tree stands 4 units above the floor, and both are away from the origin, where the rig
// starts. The rig therefore has to travel to follow the glider, and it can be told apart from a
// rig that never moved.
TEST_F(AnimalSpawnerTest, TheCameraFollowingAJumpingAnimalStaysWhereItGotToOnceTheJumpTakesItAway) {
    const AnimalType* glider = Animal("Glider", "SugarGlider", 4);
    engine::SceneObject* floor = engine::SceneObject::CreateIn(scene, "Floor");
    floor->SetWorldPosition(Vector3(6.0f, 0.0f, 6.0f));
    auto* tree = SpawnPoint<canopy::JumpTreeAnimalBehaviourView>("Tree", Vector3(6.0f, 4.0f, 6.0f), {Kind::SugarGlider});
    tree->SetFloorTransform(floor);
    // Spawned through the staging, which has to find the tree by itself as the point that takes
    // this kind. The handle turns null once the view is gone, and the wait below depends on that.
    const engine::Handle<AnimalView> glide = canopy::AnimalStaging::Spawn(glider);
    ASSERT_NE(glide.Get(), nullptr);
    EXPECT_EQ(tree->CurrentAnimalView(), glide.Get());
    // The target is chosen at the spawn, so it can be read before the jump has run. It may lie
    // anywhere within the landing radius around the tree, measured on the ground plane, and takes
    // its height from the floor.
    const Vector3 landing = tree->CurrentTarget();
    EXPECT_LE(std::hypot(landing.x - 6.0f, landing.z - 6.0f), canopy::JumpTreeAnimalBehaviourView::LANDING_RADIUS + 1e-4f);
    EXPECT_FLOAT_EQ(landing.y, 0.0f) << "it lands on the floor";

    canopy::AnimalStaging::Follow(glide);
    // Allows at most 600 frames, ten seconds at 60 a second, so a jump that never ends fails the
    // test instead of hanging it.
    ASSERT_TRUE(f.FramesUntil([&] { return glide.Get() == nullptr; }, 600)) << "the landing ends the stay";
    EXPECT_FALSE(tree->IsOccupied());
    // Taken in the very frame in which the animal was found gone. Another 30 frames would show any
    // further drift, or a snap back to the start.
    const Vector3 reached = rig->WorldPosition();
    EXPECT_GT(glm::length(reached), 0.01f) << "the rig was on its way to the animal";
    f.Frames(30);
    const Vector3 after = rig->WorldPosition();
    EXPECT_FLOAT_EQ(after.x, reached.x) << "a followed animal that is gone leaves the rig where it got to";
    EXPECT_FLOAT_EQ(after.z, reached.z);
    // The follow was started through a static call and belongs to no member of the fixture, so the
    // test ends it itself.
    canopy::AnimalStaging::Unfollow();
}

}  // namespace
