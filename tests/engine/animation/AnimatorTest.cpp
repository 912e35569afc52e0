// The engine's small animator: procedural clips, parameters, states with
// their transitions and behaviours, and the plain animation player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "support/TestRuntime.h"

namespace {

using engine::Animator;
using engine::AnimatorState;
using engine::ProceduralClip;
using engine::Quaternion;
using engine::Vector3;

// A unit quaternion holds the cosine of half the angle in w and the axis times its sine in x, y
// and z. The dot product takes the part along the given axis, and atan2 keeps the sign. For 90
// degrees about z, both z and w are 0.7071, which gives 45 degrees, doubled to 90. The axis must
// have length 1.
float DegreesAbout(const Quaternion& rotation, const Vector3& axis) {
    return glm::degrees(2.0f * std::atan2(glm::dot(Vector3(rotation.x, rotation.y, rotation.z), axis), rotation.w));
}

// Bob and Sway follow amplitude times the sine of a full turn times (loops * cycles + phase), Bob
// as a distance along the axis and Sway as degrees about it. Rotate turns 360 degrees for each
// loop and takes nothing from the amplitude.
TEST(ProceduralClipTest, EachKindMovesItsPoseByItsFormula) {
    struct Case {
        ProceduralClip::Kind kind;
        float loops;
        float cycles;
        float phase;
        float expectedHeight;
        float expectedDegrees;
    };
    // Bob with amplitude 2 is at its top after a quarter loop and at -2 after three quarters. A
    // phase of 0.25 reaches the same top at time 0, and two cycles reach it at 0.125, since 0.125
    // * 2 = 0.25.
    const std::vector<Case> cases = {
        {ProceduralClip::Kind::Bob, 0.25f, 1.0f, 0.0f, 2.0f, 0.0f},
        {ProceduralClip::Kind::Bob, 0.75f, 1.0f, 0.0f, -2.0f, 0.0f},
        {ProceduralClip::Kind::Bob, 0.0f, 1.0f, 0.25f, 2.0f, 0.0f},
        {ProceduralClip::Kind::Bob, 0.125f, 2.0f, 0.0f, 2.0f, 0.0f},
        {ProceduralClip::Kind::Sway, 0.25f, 1.0f, 0.0f, 0.0f, 30.0f},
        {ProceduralClip::Kind::Sway, 0.5f, 1.0f, 0.0f, 0.0f, 0.0f},
        {ProceduralClip::Kind::Rotate, 0.25f, 1.0f, 0.0f, 0.0f, 90.0f},
        {ProceduralClip::Kind::Rotate, 0.5f, 1.0f, 0.0f, 0.0f, 180.0f},
    };
    for (const Case& c : cases) {
        ProceduralClip clip;
        clip.kind = c.kind;
        clip.axis = c.kind == ProceduralClip::Kind::Bob ? Vector3(0.0f, 1.0f, 0.0f) : Vector3(0.0f, 0.0f, 1.0f);
        // Rotate gets the 30 as well, and its expected 90 and 180 degrees show that the value does
        // not scale it.
        clip.amplitude = c.kind == ProceduralClip::Kind::Bob ? 2.0f : 30.0f;
        clip.cycles = c.cycles;
        clip.phase = c.phase;
        // Apply starts from a zero position and no rotation, so what it leaves is the clip's own
        // offset.
        Vector3 position(0.0f);
        Quaternion rotation = engine::IdentityRotation();
        clip.Apply(c.loops, position, rotation);
        EXPECT_NEAR(position.y, c.expectedHeight, 1e-4f) << static_cast<int>(c.kind) << " at " << c.loops;
        EXPECT_NEAR(DegreesAbout(rotation, {0.0f, 0.0f, 1.0f}), c.expectedDegrees, 1e-3f)
            << static_cast<int>(c.kind) << " at " << c.loops;
    }
}

// Writes down what its state heard.
class RecordingBehaviour : public engine::AnimatorStateBehaviour {
public:
    // Not owned, and used without a null check: it must be set before the animator first enters or
    // leaves the state.
    std::vector<std::string>* heard = nullptr;
    void OnStateEnter(Animator&) override { heard->push_back("enter " + state); }
    void OnStateExit(Animator&) override { heard->push_back("exit " + state); }
};

// A prop with one child and two states. Idle lasts 2 s, bobs the leaf and goes on to Wave at its
// end; Wave sways the leaf and goes back to Idle once Calm is true.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : scene(t.runtime->Scenes().CreateScene("World")) {
        prop = engine::SceneObject::CreateIn(scene, "Prop");
        leaf = engine::SceneObject::Create("Leaf", prop);
        // The rest height is 1 and not 0, so the checks can tell an offset added to the rest pose
        // from one that replaces it: the bob's top is 1 + 0.5 = 1.5.
        leaf->localPosition = Vector3(0.0f, 1.0f, 0.0f);
        animator = prop->AddComponent<Animator>();
        AnimatorState idle{.name = "Idle", .length = 2.0f};
        idle.clips.push_back({.kind = ProceduralClip::Kind::Bob, .target = "Leaf", .axis = {0.0f, 1.0f, 0.0f}, .amplitude = 0.5f});
        idle.transitions.push_back({.to = "Wave", .atEnd = true});
        AnimatorState wave{.name = "Wave"};
        wave.clips.push_back({.kind = ProceduralClip::Kind::Sway, .target = "Leaf", .axis = {0.0f, 0.0f, 1.0f}, .amplitude = 20.0f});
        wave.transitions.push_back({.to = "Idle", .parameter = "Calm"});
        animator->AddState(idle);
        animator->AddState(wave);
        // Each behaviour hears only the state it is named after, so both states need one. They
        // share one list, which therefore shows the order of exits and entries.
        for (const char* state : {"Idle", "Wave"}) {
            auto* behaviour = prop->AddComponent<RecordingBehaviour>();
            behaviour->state = state;
            behaviour->heard = &heard;
        }
    }

    // Before the runtime: tearing the scene down still tells the behaviours
    // their state was left.
    std::vector<std::string> heard;
    // Declared before scene, which the constructor binds to an object this runtime creates.
    testing_support::TestRuntime t;
    engine::Scene& scene;
    engine::SceneObject* prop = nullptr;
    engine::SceneObject* leaf = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TheDefaultStateLoopsItsClipsThenLeavesAtItsEnd) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // The first state added is entered without a call to Play.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Idle"}));
    animator->Advance(0.5f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-5f);
    EXPECT_NEAR(leaf->localPosition.y, 1.5f, 1e-4f) << "a quarter loop: the bob at its top";

    // 0.5 s + 1.75 s = 2.25 s, which is 1.125 loops of the 2 s Idle. The state is left at 1, and
    // Wave starts at the remaining 0.125.
    animator->Advance(1.75f);
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    EXPECT_NEAR(animator->NormalizedTime(), 0.125f, 1e-4f) << "the overshoot carries over";
    EXPECT_NEAR(leaf->localPosition.y, 1.0f, 1e-5f) << "the leaf left at rest by the old state";
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Wave"}));

    animator->Advance(1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Wave") << "without its parameter the state loops";
    animator->SetBool("Calm", true);
    animator->Advance(0.01f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // Idle has no clip that turns the leaf, so the sway's angle would stay if leaving Wave did not
    // put the rest pose back.
    EXPECT_NEAR(DegreesAbout(leaf->localRotation, {0.0f, 0.0f, 1.0f}), 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, PlayEntersAStateAtATimeAndTheOffsetShiftsItsClips) {
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // The time is given in loops, not seconds, and the pose is set at once: the leaf is at the
    // bob's top without an Advance.
    ASSERT_TRUE(animator->Play("Idle", 0.25f));
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Idle"})) << "the same state is not entered again";
    EXPECT_NEAR(leaf->localPosition.y, 1.5f, 1e-4f);

    AnimatorState shifted{.name = "Shifted", .offsetParameter = "Offset"};
    shifted.clips.push_back({.kind = ProceduralClip::Kind::Bob, .target = "Leaf", .axis = {0.0f, 1.0f, 0.0f}, .amplitude = 0.5f});
    animator->AddState(shifted);
    // Set before Play, because the pose is checked with no Advance in between.
    animator->SetFloat("Offset", 0.75f);
    animator->Play("Shifted", 0.5f);
    EXPECT_NEAR(leaf->localPosition.y, 1.5f, 1e-4f) << "0.5 + 0.75 loops: a quarter past";
}

// A parameter is one number whatever setter wrote it, so the integer 2 reads as 2.0 and true reads
// as 1. Two parameters of different kinds cannot share a name.
TEST_F(AnimatorTest, ParametersShareOneTableAndUnknownNamesReadZero) {
    EXPECT_EQ(animator->GetFloat("Nothing"), 0.0f);
    EXPECT_FALSE(animator->GetBool("Nothing"));
    animator->SetInteger("Variant", 2);
    EXPECT_EQ(animator->GetInteger("Variant"), 2);
    EXPECT_EQ(animator->GetFloat("Variant"), 2.0f);
    animator->SetBool("Open", true);
    EXPECT_EQ(animator->GetInteger("Open"), 1);
    animator->SetFloat("Speed", 0.4f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.4f);
}

TEST_F(AnimatorTest, AnAnimatorRunsOnTheFramesAndLeavesItsStateWhenDisabled) {
    // 30 frames make a quarter of the 2 s loop, so a test frame lasts 1/60 s.
    t.Frames(30);
    EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-3f);
    // Disabling counts as leaving the state: the behaviour hears the exit and the leaf drops from
    // the bob's top to its rest height.
    animator->SetEnabled(false);
    EXPECT_EQ(heard.back(), "exit Idle");
    EXPECT_NEAR(leaf->localPosition.y, 1.0f, 1e-5f);
}

TEST(LegacyAnimationTest, PlayRewindsAndAClipThatDoesNotLoopStopsAtItsEnd) {
    testing_support::TestRuntime t;
    engine::Scene& scene = t.runtime->Scenes().CreateScene("World");
    engine::SceneObject* swing = engine::SceneObject::CreateIn(scene, "Swing");
    auto* player = swing->AddComponent<engine::LegacyAnimation>();
    // The clip turns Swing itself, the object that carries the player.
    player->SetClip({.kind = ProceduralClip::Kind::Sway, .target = "", .axis = {1.0f, 0.0f, 0.0f}, .amplitude = 30.0f});
    player->length = 2.0f;
    t.Frames(5);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(swing->localRotation.w, 1.0f) << "still until played";

    player->Play();
    // Half a second is a quarter of the 2 s clip, where the sway reaches its full 30 degrees.
    t.Frames(30);
    EXPECT_NEAR(DegreesAbout(swing->localRotation, {1.0f, 0.0f, 0.0f}), 30.0f, 0.5f);
    player->Play();
    // Playing again while it runs starts over, with time and pose both reset before the next
    // frame.
    EXPECT_EQ(player->Time(), 0.0f);
    EXPECT_NEAR(DegreesAbout(swing->localRotation, {1.0f, 0.0f, 0.0f}), 0.0f, 1e-3f);

    player->loop = false;
    // 150 frames are 2.5 s, longer than the clip. The time is held at the length of 2 s and does
    // not run past it.
    t.Frames(150);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->Time(), 2.0f);
    const Quaternion stopped = swing->localRotation;
    t.Frames(10);
    EXPECT_EQ(swing->localRotation, stopped) << "stopping leaves the pose";
}

TEST(AnimatorReadTest, AnAuthoredAnimatorReadsItsParametersStatesClipsAndTransitions) {
    testing_support::TestRuntime t;
    // Comes before the template is instantiated, which has to find the component by its $type
    // name.
    engine::RegisterAnimationComponents(t.runtime->Components());
    t.runtime->Scenes().CreateScene("World");
    // The first state listed is the starting one. Its transition asks for Windy to equal 0, and
    // Windy starts as true, so Sway holds until the test clears the parameter.
    t.content_.Write(
        "Templates/Fern.json",
        {{"name", "Fern"},
         {"components",
          {{{"$type", "Animator"},
            {"parameters", {{"Offset", 0.5}, {"Windy", true}}},
            {"states",
             {{{"name", "Sway"},
               {"length", 4},
               {"offsetParameter", "Offset"},
               {"clips", {{{"kind", "Sway"}, {"target", "Frond"}, {"axis", {1, 0, 0}}, {"amplitude", 10}}}},
               {"transitions", {{{"to", "Still"}, {"parameter", "Windy"}, {"equals", 0}}}}},
              {{"name", "Still"}}}}}}},
         {"children", {{{"name", "Frond"}}}}});
    engine::SceneObject* fern = t.runtime->Templates().Instantiate("Fern", nullptr);
    ASSERT_NE(fern, nullptr);
    auto* animator = fern->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(animator->GetFloat("Offset"), 0.5f);
    EXPECT_TRUE(animator->GetBool("Windy"));
    EXPECT_TRUE(animator->HasState("Still"));
    EXPECT_EQ(animator->CurrentStateName(), "Sway");
    animator->SetBool("Windy", false);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Still");
}

}  // namespace
