// The character views' own machine: idling at spots, working at the job,
// and the faults of teleports and spots it must not have.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/BezierSplineComponent.h"
#include "game/creatures/CharacterSpotComponent.h"
#include "game/creatures/CharacterTargetComponent.h"
#include "game/creatures/CharacterView.h"
#include "game/creatures/CharacterViewFSM.h"
#include "game/creatures/CharacterViewIdleState.h"
#include "game/creatures/CharacterViewJobState.h"
#include "game/creatures/CharacterViewWalkingState.h"
#include "game/views/ForestView.h"
#include "game/views/JobEntityView.h"
#include "game/world/Character.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/World.h"
#include "support/CharacterFixture.h"

namespace {

using canopy::CharacterSpotComponent;
using canopy::CharacterView;
using engine::Vector3;

// The assets refer to each other by these guids: the rock's type names the job, and the rock's
// template names the type.
constexpr const char* CLEAR_JOB = "dddddddd-0000-4000-8000-000000000002";
constexpr const char* ROCK = "dddddddd-0000-4000-8000-000000000003";

// Adds a rock and the job of clearing it to the helper character that CharacterFixture supplies.
// The log sink lives as long as the test, so reports made at any step of it can be checked.
class CharacterViewStatesTest : public ::testing::Test {
protected:
    CharacterViewStatesTest() {
        clearing = t.Asset<canopy::JobType>("Jobs/ClearRock", {{"$type", "DestructableJobType"},
                                                              {"guid", CLEAR_JOB},
                                                              {"duration", 30},
                                                              {"AnimationKey", "Hammering"},
                                                              {"character", testing_support::CharacterFixture::HELPER_GUID}});
        // The link runs both ways: the template's view component names the rock type by guid, and
        // the type names this template as its view.
        t.content_.Write("Templates/Rock.json", {{"name", "Rock"}, {"components", {{{"$type", "DestructableView"}, {"type", ROCK}}}}});
        t.Asset<canopy::DestructableType>("Entities/Destructables/Rock",
                                          {{"$type", "DestructableType"}, {"guid", ROCK}, {"JobType", CLEAR_JOB}, {"ViewTemplate", "Rock"}});
    }

    // The pose flag is built from the name, so "Raft" gives "RaftPose". That lets a test tell from
    // the flags which spot the character has taken.
    CharacterSpotComponent* Spot(const std::string& name, const Vector3& position, bool carries = false) {
        auto* spot = t.Marker(name, position)->AddComponent<CharacterSpotComponent>();
        spot->SetType(t.helper);
        spot->AnimationKey = name + "Pose";
        spot->SetCharacterAsChild = carries;
        return spot;
    }
    // Looks at the state object's real type, so it also holds for a class derived from State and
    // is false when there is no current state.
    template <class State> bool In(const CharacterView& view) const {
        return dynamic_cast<State*>(view.FSM()->CurrentState()) != nullptr;
    }
    // Reads the view's main renderer only; other parts of the figure, such as the head, have to be
    // read separately.
    float Opacity(const CharacterView& view) const { return view.Renderer()->GetFloat(engine::Material::OPACITY, 1.0f); }

    testing_support::CharacterFixture t;
    const canopy::JobType* clearing = nullptr;
    engine::MemoryLogSink log;
};

TEST_F(CharacterViewStatesTest, AnUnseenIdleCharacterGoesToASwitchedOnSpotOfItsType) {
    struct Case {
        bool spotOn;
        bool cameraSees;
        bool moves;
    };
    // Only the first case may move: the spot is on and no camera sees the character. The other two
    // each change one of these conditions. Each case builds its own fixture, so no spot or camera
    // carries over.
    for (const Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        testing_support::CharacterFixture f;
        auto* spot = f.Marker("Hammock", Vector3(6.0f, 0.0f, 0.0f))->AddComponent<CharacterSpotComponent>();
        spot->SetType(f.helper);
        spot->AnimationKey = "Swinging";
        spot->GetSceneObject().SetActive(c.spotOn);
        if (c.cameraSees) {
            engine::SceneObject* eye = f.Marker("Eye", Vector3(0.0f, 2.0f, -8.0f));
            eye->AddComponent<engine::Camera>();
        }
        CharacterView* view = f.AddHelper(Vector3(0.0f));
        ASSERT_TRUE(dynamic_cast<canopy::CharacterViewIdleState*>(view->FSM()->CurrentState()));
        f.Frames(120);
        // The character starts at x = 0 and the spot is at x = 6, so a position above 5 means it
        // got there. The pose flag must agree, since it belongs to the spot.
        EXPECT_EQ(view->GetSceneObject().WorldPosition().x > 5.0f, c.moves) << c.spotOn << c.cameraSees;
        EXPECT_EQ(view->AnimationFlag("Swinging"), c.moves);
    }
}

TEST_F(CharacterViewStatesTest, ATeleportStartedDuringAnotherReplacesIt) {
    CharacterView* view = t.AddHelper(Vector3(0.0f));
    bool firstArrived = false;
    view->TeleportTo(Vector3(5.0f, 0.0f, 0.0f), engine::IdentityRotation(), false, [&] { firstArrived = true; });
    // Ten frames are about 0.17 s, so the first teleport is still fading out and the character has
    // not left its place when the second one starts.
    t.Frames(10);
    const auto* head = view->GetSceneObject().FindByPath("Head")->GetComponent<engine::MeshRenderer>();
    EXPECT_LT(head->GetFloat(engine::Material::OPACITY, 1.0f), 1.0f) << "the whole figure fades";
    view->TeleportTo(Vector3(-5.0f, 0.0f, 0.0f), engine::IdentityRotation(), true);
    t.Frames(120);
    // The replaced teleport must not report its arrival, neither at the moment it is replaced nor
    // when the second one ends.
    EXPECT_FALSE(firstArrived);
    EXPECT_NEAR(view->GetSceneObject().WorldPosition().x, -5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Opacity(*view), 1.0f) << "the figure is not left half faded";
    EXPECT_FLOAT_EQ(head->GetFloat(engine::Material::OPACITY, 1.0f), 1.0f);
    EXPECT_FALSE(view->IsTeleporting());
    EXPECT_FALSE(view->IsMoving());
}

TEST_F(CharacterViewStatesTest, LeavingACarryingSpotForAPlainOneUnparents) {
    CharacterView* view = t.AddHelper(Vector3(0.0f));
    // Remembered before any spot takes the character, because this is the parent it has to return
    // to.
    engine::SceneObject* home = view->GetSceneObject().Parent();
    CharacterSpotComponent* raft = Spot("Raft", Vector3(2.0f, 0.0f, 0.0f), true);
    CharacterSpotComponent* bench = Spot("Bench", Vector3(-2.0f, 0.0f, 0.0f));
    raft->TeleportCharacterToSpot();
    t.Frames(90);
    EXPECT_EQ(view->GetSceneObject().Parent(), &raft->GetSceneObject());
    EXPECT_TRUE(view->AnimationFlag("RaftPose"));
    // No frame is run before the next two checks. The character is unparented and loses the old
    // pose as soon as the new spot claims it, not when the teleport ends; otherwise it would still
    // hang on the raft while fading.
    bench->TeleportCharacterToSpot();
    EXPECT_EQ(view->GetSceneObject().Parent(), home);
    EXPECT_FALSE(view->AnimationFlag("RaftPose"));
    t.Frames(90);
    EXPECT_NEAR(view->GetSceneObject().WorldPosition().x, -2.0f, 1e-4f);
    EXPECT_TRUE(view->AnimationFlag("BenchPose"));
}

TEST_F(CharacterViewStatesTest, AJobWithoutAnEntityViewLeavesTheCharacterWhereItIs) {
    CharacterView* view = t.AddHelper(Vector3(1.0f, 0.0f, 1.0f));
    canopy::Character& character = *view->GetCharacter();
    // The job is made directly from its type, with no entity behind it, so there is no view that
    // could supply a working place. The signal is dispatched by hand because nothing here assigns
    // the job.
    character.Job = std::make_shared<canopy::Job>(clearing);
    character.JobAssignedSignal.Dispatch(character.Job.get());
    EXPECT_TRUE(In<canopy::CharacterViewJobState>(*view));
    EXPECT_TRUE(log.Contains("has no entity view to work at"));
    t.Frames(90);
    // Both positions are checked: the one of the view and the one stored in the character, which
    // must not be overwritten with a place that does not exist.
    EXPECT_FLOAT_EQ(view->GetSceneObject().WorldPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(character.WorldPosition.x, 1.0f);
}

TEST_F(CharacterViewStatesTest, AJobOnTheAreaIsWalkedToWorkedAtAndLeftWhenDone) {
    auto* area = t.runtime->FindObjectOfType<canopy::ForestView>();
    area->LinkModel(t.forest);
    const auto* rockType = t.Find<canopy::DestructableType>(ROCK);
    auto rock = std::dynamic_pointer_cast<canopy::DestructableEntity>(rockType->CreateEntity({3, 3}, ""));
    t.Place(rock);
    // The rest of the test reads the working place from the rock's view, so it stops here if
    // placing the rock gave it none.
    ASSERT_TRUE(canopy::EntityView::HasView(rock.get()));
    // Placed as the world view would place it.
    canopy::EntityView::FindView(rock.get())->GetSceneObject().SetWorldPosition(area->CellToWorldPosition({3, 3}));
    const Vector3 start = area->CellToWorldPosition({0, 0});
    CharacterView* view = t.AddHelper(start);
    // Assigning the job changes the character's state within this call; the state is read below
    // without running a frame.
    rock->AssignJob(clearing->CreateJob(rock.get(), t.helper));
    auto* job = dynamic_cast<canopy::CharacterViewJobState*>(view->FSM()->CurrentState());
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->IsWalking()) << "a short open way is walked, not teleported";
    EXPECT_TRUE(view->AnimationFlag(CharacterView::MOVE_ANIMATION_KEY));
    // A third of a second is enough to tell walking from standing, and the full opacity below
    // tells it from a teleport.
    t.Frames(20);
    EXPECT_GT(glm::length(view->GetSceneObject().WorldPosition() - start), 0.2f);
    EXPECT_FLOAT_EQ(Opacity(*view), 1.0f) << "walking does not fade";
    const Vector3 place = canopy::EntityView::FindView(rock.get())->CharacterJobTarget()->WorldPosition();
    // Allows up to 20 s for the way from cell {0, 0} to {3, 3}. The character must then stand on
    // the target itself, not merely near it.
    EXPECT_TRUE(t.FramesUntil([&] { return !job->IsWalking(); }, 60 * 20));
    EXPECT_NEAR(glm::length(view->GetSceneObject().WorldPosition() - place), 0.0f, 1e-4f);
    EXPECT_TRUE(view->AnimationFlag("Hammering"));
    EXPECT_FALSE(view->AnimationFlag(CharacterView::MOVE_ANIMATION_KEY));
    EXPECT_NEAR(glm::length(view->GetCharacter()->WorldPosition - place), 0.0f, 1e-4f) << "the working place is saved";
    // Cancelling takes effect at once: the idle state is back and the work pose is gone before
    // another frame runs.
    rock->CancelJob();
    EXPECT_TRUE(In<canopy::CharacterViewIdleState>(*view));
    EXPECT_FALSE(view->AnimationFlag("Hammering"));
}

TEST_F(CharacterViewStatesTest, APathIsWalkedInLoopsAndLeftOnlyWhileStandingUnseen) {
    // The same path is run twice. Unseen, the character has to leave it at some point within the
    // time given; watched by a camera, it has to stay and keep looping.
    for (const bool cameraSees : {false, true}) {
        testing_support::CharacterFixture f;
        if (cameraSees) f.Marker("Eye", Vector3(1.5f, 2.0f, -8.0f))->AddComponent<engine::Camera>();
        engine::SceneObject* trail = f.Marker("Trail", Vector3(0.0f));
        auto* spot = trail->AddComponent<CharacterSpotComponent>();
        spot->SetType(f.helper);
        auto* path = engine::SceneObject::Create("Path", trail)->AddComponent<canopy::BezierSplineComponent>();
        // Four control points in a line at equal distances make a straight curve from x = 0 to x =
        // 3. Its length is therefore 3, and any point on it has z = 0, which keeps the checks
        // below simple.
        path->points = {Vector3(0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f), Vector3(3.0f, 0.0f, 0.0f)};
        EXPECT_NEAR(path->GetApproximateLength(100), 3.0f, 1e-3f);
        // Starts 5 units off the path, so it can only pass the position check after the teleport
        // has brought it there.
        CharacterView* view = f.AddHelper(Vector3(0.0f, 0.0f, 5.0f));
        spot->TeleportCharacterToSpot();
        auto* walking = dynamic_cast<canopy::CharacterViewWalkingState*>(view->FSM()->CurrentState());
        ASSERT_NE(walking, nullptr);
        bool wrapped = false, leftPath = false, onPath = true, walked = false;
        // 5400 frames are 90 s of game time, long enough for several stretches of walking and
        // standing.
        for (int frame = 0; frame < 60 * 90; ++frame) {
            f.Frames(1);
            if (view->FSM()->CurrentState() != walking) leftPath = true;
            // Positions count only while the character is on the path. Before it has arrived,
            // during a teleport and after it has left, it may rightly be elsewhere.
            if (leftPath || !walking->HasTeleported() || view->IsTeleporting()) continue;
            const Vector3 at = view->GetSceneObject().WorldPosition();
            // One bad sample makes onPath false for good, while walked and wrapped need only one
            // good sample. The margin of 0.01 allows for rounding.
            onPath = onPath && at.x > -0.01f && at.x < 3.01f && std::abs(at.z) < 0.01f;
            walked = walked || view->AnimationFlag(CharacterView::MOVE_ANIMATION_KEY);
            // The path runs from 0 to 1, so a position outside that range means the character went
            // past an end and carried on. The world position still has to lie between x = 0 and x
            // = 3.
            wrapped = wrapped || walking->SplinePosition() < 0.0f || walking->SplinePosition() > 1.0f;
        }
        EXPECT_TRUE(onPath) << cameraSees;
        EXPECT_TRUE(walked) << cameraSees;
        EXPECT_EQ(leftPath, !cameraSees);
        if (cameraSees) {
            EXPECT_TRUE(wrapped) << "it loops round the open path";
        }
    }
}

TEST(CharacterTargetComponentTest, IsValidForTheStagesItNames) {
    canopy::CharacterTargetComponent target;
    // Stage 0 is the first index but is not listed, so it must be refused; the list is a set of
    // stages, not a lower bound.
    target.stageIndices = {1, 2};
    EXPECT_TRUE(target.ValidForStageIndex(2));
    EXPECT_TRUE(target.ValidForStageIndex(1));
    EXPECT_FALSE(target.ValidForStageIndex(0));
}

}  // namespace
