/*
 * Starts tweens through the runtime's tween manager, advances frames of 1/60 s and checks the
 * values written, the callbacks fired and whether the handles are still active. Tweens move on
 * only while frames run, apart from Complete and a completing kill, which jump to the end at once.
 * Handles merely refer to a tween: copies see the same end, and calls on a finished one do
 * nothing. Many callbacks write to local variables by reference, so those tweens have to end, or
 * stop being stepped, before the variables go out of scope.
 */
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/WaitForTween.h"
#include "support/TestRuntime.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::SceneObject;
using engine::Tween;
using engine::TweenTime;
using engine::Vector3;
using testing_support::TestRuntime;

// Frames of 1/60 s: 15 frames are a quarter second.
constexpr int QUARTER = 15;
constexpr int SECOND = 60;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        t.runtime->Scenes().CreateScene("Main");
        card = SceneObject::Create("Card");
    }
    engine::TweenManager& Tweens() { return t.runtime->Tweens(); }
    // Steps the whole runtime, so time scale, routines and destruction take part and not just the
    // tween manager.
    void Run(int frames) { t.Frames(frames); }

    TestRuntime t;
    SceneObject* card = nullptr;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---- one tween over time ----

TEST_F(TweenTest, MoveFollowsItsEaseOverTime) {
    struct Row {
        Ease ease;
        int frames;
        float fraction;
    };
    // The fractions are the ease curves worked out by hand. InOutQuad at a quarter is 2 * 0.25 *
    // 0.25 = 0.125, at three quarters 1 - 2 * 0.25 * 0.25 = 0.875; OutQuad at half time is 1 - 0.5
    // * 0.5 = 0.75.
    const std::vector<Row> rows = {
        {Ease::Linear, QUARTER, 0.25f},      {Ease::Linear, 2 * QUARTER, 0.5f},
        {Ease::InOutQuad, QUARTER, 0.125f},  {Ease::InOutQuad, 2 * QUARTER, 0.5f},
        {Ease::InOutQuad, 3 * QUARTER, 0.875f}, {Ease::OutQuad, 2 * QUARTER, 0.75f},
    };
    const Vector3 goal(10.0f, 0.0f, -4.0f);
    for (const Row& row : rows) {
        // A move starts from where the card is, so without this reset a row would begin at the
        // place the last one stopped.
        card->localPosition = Vector3(0.0f);
        Tween move = Tweens().Move(card, goal, 1.0f).SetEase(row.ease);
        Run(row.frames);
        ExpectNear(card->WorldPosition(), goal * row.fraction);
        // No row runs its full second, so the tween must be killed or it would go on writing the
        // position during the next row.
        move.Kill();
        EXPECT_FALSE(move.IsActive());
    }
}

TEST_F(TweenTest, TweenEndsExactlyOnItsLastFrame) {
    card->localPosition = Vector3(1.0f, 2.0f, 3.0f);
    int completed = 0, killed = 0;
    Tween move = Tweens().Move(card, Vector3(-7.3f, 0.1f, 9.9f), 1.0f).OnComplete([&] { ++completed; }).OnKill([&] {
        ++killed;
    });
    // Stops one frame short, at 59 of 60, to prove that completion comes neither early nor late.
    Run(SECOND - 1);
    EXPECT_TRUE(move.IsActive());
    EXPECT_EQ(completed, 0);
    Run(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(card->localPosition, Vector3(-7.3f, 0.1f, 9.9f)) << "exactly, not nearly";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    // Ten more frames show that completion is reported once and not again on later frames.
    Run(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, EveryEaseLandsOnTheEndValue) {
    // Walks the enum by number, which needs its values to run from 0 to EASE_COUNT - 1 without
    // gaps.
    for (int i = 0; i < engine::EASE_COUNT; ++i) {
        const auto ease = static_cast<Ease>(i);
        // Starts away from the goal, so a tween that wrote nothing could not pass.
        float value = -1.0f;
        Tweens().Value(2.0f, 5.0f, 0.5f, [&](float v) { value = v; }).SetEase(ease);
        Run(SECOND / 2);
        EXPECT_EQ(value, 5.0f) << engine::EaseName(ease);
    }
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAScaledParent) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->localPosition = Vector3(5.0f, 0.0f, 0.0f);
    parent->localScale = Vector3(2.0f);
    SceneObject* child = SceneObject::Create("Child", parent);
    // The goal is a world position. With the parent at x = 5 and scaled by 2, the local x must
    // become (7 - 5) / 2 = 1.
    Tweens().Move(child, Vector3(7.0f, 0.0f, 0.0f), 0.5f);
    Run(SECOND / 2);
    ExpectNear(child->localPosition, Vector3(1.0f, 0.0f, 0.0f));
    // Here the goal is local, so the parent's scale enlarges it: y = 3 * 2 = 6 in the world, and x
    // returns to the parent's 5.
    Tweens().MoveLocal(child, Vector3(0.0f, 3.0f, 0.0f), 0.5f);
    Run(SECOND / 2);
    ExpectNear(child->WorldPosition(), Vector3(5.0f, 6.0f, 0.0f));
}

TEST_F(TweenTest, ScaleRotateAndValueTweensReachHalfway) {
    card->localScale = Vector3(1.0f);
    // A single number scales the three axes alike; from 1 to 3, halfway is 2.
    Tweens().Scale(card, 3.0f, 1.0f).SetEase(Ease::Linear);
    const engine::Quaternion quarterTurn = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
    Tweens().RotateLocal(card, quarterTurn, 1.0f).SetEase(Ease::Linear);
    engine::Vector2 flat(0.0f);
    engine::Vector4 colour(0.0f);
    Tweens().Value(engine::Vector2(0, 0), engine::Vector2(4, -2), 1.0f, [&](engine::Vector2 v) { flat = v; })
        .SetEase(Ease::Linear);
    // Red has the same start and end, so it must stay at 1 while green and alpha fall to a half.
    Tweens()
        .Value(engine::Vector4(1, 1, 1, 1), engine::Vector4(1, 0, 0, 0), 1.0f, [&](engine::Vector4 v) { colour = v; })
        .SetEase(Ease::Linear);
    Run(2 * QUARTER);
    ExpectNear(card->localScale, Vector3(2.0f));
    EXPECT_NEAR(glm::degrees(glm::angle(card->localRotation)), 45.0f, 0.01f);
    EXPECT_NEAR(flat.x, 2.0f, 1e-4f);
    EXPECT_NEAR(flat.y, -1.0f, 1e-4f);
    EXPECT_NEAR(colour.g, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.r, 1.0f, 1e-4f);
}

TEST_F(TweenTest, GetterTweensReadTheirStartWhenTheyStart) {
    float zoom = 100.0f;
    float opacity = 1.0f;
    // The getter is read when the delay is over, not when the tween is made, so changes during the
    // wait count.
    Tweens().To([&] { return zoom; }, [&](float v) { zoom = v; }, 200.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Tweens().Fade([&] { return opacity; }, [&](float v) { opacity = v; }, 0.0f, 0.5f).SetEase(Ease::Linear);
    Run(QUARTER);
    zoom = 150.0f;  // changed during the delay: the tween starts from here
    EXPECT_NEAR(opacity, 0.5f, 1e-4f);
    // One second in total, so the zoom is halfway from 150 to 200, at 175. Had it kept the 100 it
    // was made with, it would show 150. The fade ended earlier, at 0.5 s.
    Run(QUARTER + 2 * QUARTER);
    EXPECT_NEAR(zoom, 175.0f, 1e-3f);
    EXPECT_EQ(opacity, 0.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartCallback) {
    card->localPosition = Vector3(0.0f);
    int starts = 0;
    Tween move = Tweens().Move(card, Vector3(4, 0, 0), 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        ++starts;
    });
    Run(QUARTER);
    card->localPosition = Vector3(2, 0, 0);  // moved by someone else before the tween begins
    // Frame 29, the last one inside the delay of 30 frames: the tween must not have touched the
    // position set above.
    Run(QUARTER - 1);
    EXPECT_EQ(starts, 0);
    ExpectNear(card->localPosition, Vector3(2, 0, 0));
    // Frame 45 is halfway through the 0.5 s move. From 2 to 4 that gives 3, where a start of 0
    // read too early would give 2.
    Run(1 + QUARTER);
    EXPECT_EQ(starts, 1);
    ExpectNear(card->localPosition, Vector3(3, 0, 0));
    EXPECT_FLOAT_EQ(move.Delay(), 0.5f);
    EXPECT_TRUE(move.IsActive());
}

TEST_F(TweenTest, DelayedCallRunsOnce) {
    int calls = 0;
    Tween delay = Tweens().Delay(0.5f, [&] { ++calls; });
    Run(2 * QUARTER - 1);
    EXPECT_EQ(calls, 0);
    Run(1);
    EXPECT_EQ(calls, 1);
    // A further second shows that the call does not come again.
    Run(SECOND);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(delay.IsActive());
}

// ---- loops ----

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Row {
        LoopType type;
        int loops;
        int frames;
        float value;
    };
    // In a Yoyo the odd loops count down: after 5 quarters the second loop is a quarter in, so 1 -
    // 0.25 = 0.75, whereas Restart shows 0.25. Two Yoyo loops end back at 0 and three at 1. After
    // 13 quarters the endless one is in its fourth loop, again counting down from 1.
    const std::vector<Row> rows = {
        {LoopType::Restart, 3, 2 * QUARTER, 0.5f}, {LoopType::Restart, 3, 5 * QUARTER, 0.25f},
        {LoopType::Restart, 3, 12 * QUARTER, 1.0f}, {LoopType::Yoyo, 2, 2 * QUARTER, 0.5f},
        {LoopType::Yoyo, 2, 5 * QUARTER, 0.75f},   {LoopType::Yoyo, 2, 7 * QUARTER, 0.25f},
        {LoopType::Yoyo, 2, 8 * QUARTER, 0.0f},    {LoopType::Yoyo, 3, 12 * QUARTER, 1.0f},
        {LoopType::Yoyo, -1, 13 * QUARTER, 0.75f},
    };
    for (const Row& row : rows) {
        float value = -1.0f;
        int steps = 0;
        Tween tween = Tweens()
                          .Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                          .SetEase(Ease::Linear)
                          .SetLoops(row.loops, row.type)
                          .OnStepComplete([&] { ++steps; });
        Run(row.frames);
        const std::string what = std::string(row.type == LoopType::Yoyo ? "yoyo " : "restart ") +
                                 std::to_string(row.loops) + " after " + std::to_string(row.frames) + " frames";
        EXPECT_NEAR(value, row.value, 1e-4f) << what;
        // Whole-number division counts the finished loops: 75 frames / 60 = 1.
        EXPECT_EQ(steps, row.frames / SECOND) << what;
        // A loop count of -1 means no end, so the count must be positive before it can decide when
        // the tween finishes.
        const bool finished = row.loops > 0 && row.frames >= row.loops * SECOND;
        EXPECT_EQ(tween.IsActive(), !finished) << what;
        // Rows that end midway leave a live tween whose callbacks refer to this pass's locals;
        // killing it here keeps them from being called later.
        tween.Kill();
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledOrCompleted) {
    float value = 0.0f;
    int kills = 0, completes = 0;
    Tween endless = Tweens()
                        .Value(0.0f, 10.0f, 0.5f, [&](float v) { value = v; })
                        .SetEase(Ease::Linear)
                        .SetLoops(-1, LoopType::Yoyo)
                        .OnKill([&] { ++kills; })
                        .OnComplete([&] { ++completes; });
    // The plain duration includes the loops and is infinite here; passing false asks for a single
    // loop.
    EXPECT_TRUE(std::isinf(endless.Duration()));
    EXPECT_FLOAT_EQ(endless.Duration(false), 0.5f);
    // 10.75 s / 0.5 s = 21.5 loops, so the value is halfway down from 10, at 5.
    Run(10 * SECOND + 3 * QUARTER);  // a quarter into the 22nd loop, a reversed one
    EXPECT_TRUE(endless.IsActive());
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    endless.Complete();
    EXPECT_EQ(value, 0.0f) << "the loop under way ends where it was heading";
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(endless.IsActive());
}

// ---- control ----

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    card->localPosition = Vector3(0.0f);
    std::vector<std::string> log;
    Tween stop = Tweens().Move(card, Vector3(8, 0, 0), 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        log.push_back("stop done");
    });
    Tween finish = Tweens().Scale(card, 4.0f, 1.0f).OnComplete([&] { log.push_back("finish done"); }).OnKill([&] {
        log.push_back("finish killed");
    });
    Run(QUARTER);
    stop.Kill();
    // With true the tween jumps to its end before it goes, so OnComplete fires first and OnKill
    // after it. A plain kill, as for the move, leaves the value alone and skips OnComplete.
    finish.Kill(true);
    ExpectNear(card->localPosition, Vector3(2, 0, 0));
    EXPECT_EQ(card->localScale, Vector3(4.0f));
    EXPECT_EQ(log, (std::vector<std::string>{"finish done", "finish killed"}));
    Run(SECOND);
    ExpectNear(card->localPosition, Vector3(2, 0, 0));
}

TEST_F(TweenTest, HandlesOfFinishedTweensAreInert) {
    Tween done = Tweens().Delay(0.1f);
    Tween copy = done;
    Run(10);
    EXPECT_FALSE(done.IsActive());
    EXPECT_FALSE(copy.IsActive());
    int calls = 0;
    // Had these settings revived the tween, a delay of 1 s and three loops of 0.1 s would finish
    // within the 2 s run below and raise the count.
    done.SetEase(Ease::InBack).SetLoops(3).SetDelay(1.0f).OnComplete([&] { ++calls; });
    done.Kill();
    done.Complete();
    Run(SECOND * 2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(done.Duration(), 0.0f);
    // A handle that was given no tween behaves like a finished one.
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.Kill(true);
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatObjectsTweens) {
    SceneObject* other = SceneObject::Create("Other");
    int killed = 0;
    Tweens().Move(card, Vector3(1, 0, 0), 1.0f).OnKill([&] { ++killed; });
    Tweens().Scale(card, 2.0f, 1.0f).OnKill([&] { ++killed; });
    Tween untouched = Tweens().Move(other, Vector3(1, 0, 0), 1.0f);
    float bound = 0.0f;
    // A value tween knows no object by itself; SetTarget ties it to the card so that KillTweensOf
    // finds it.
    Tweens().Value(0.0f, 1.0f, 1.0f, [&](float v) { bound = v; }).SetTarget(card);
    Run(QUARTER);
    EXPECT_TRUE(Tweens().IsTweening(*card));
    EXPECT_EQ(Tweens().KillTweensOf(*card), 3);
    // Three tweens were stopped, but the bound value tween has no OnKill, so two calls are
    // counted.
    EXPECT_EQ(killed, 2);
    EXPECT_FALSE(Tweens().IsTweening(*card));
    EXPECT_TRUE(untouched.IsActive());
    const float boundAtKill = bound;
    Run(QUARTER);
    EXPECT_EQ(bound, boundAtKill);
    EXPECT_EQ(Tweens().KillTweensOf(*card), 0);
}

TEST_F(TweenTest, KillTweensOfWithCompleteFinishesThem) {
    int completed = 0;
    Tweens().Move(card, Vector3(3, 0, 0), 1.0f).OnComplete([&] {
        ++completed;
        // A tween started by a completion is not swept up by the same kill.
        Tweens().Scale(card, 2.0f, 1.0f);
    });
    Run(1);
    // The count is 1 because the scale started by the completion is new and lives on, as the last
    // check shows.
    EXPECT_EQ(Tweens().KillTweensOf(*card, true), 1);
    EXPECT_EQ(card->localPosition, Vector3(3, 0, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Tweens().IsTweening(*card));
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    std::vector<std::string> log;
    Tweens().Move(card, Vector3(5, 0, 0), 1.0f).OnComplete([&] { log.push_back("complete"); }).OnKill([&] {
        log.push_back("kill");
    });
    Tweens().PunchScale(card, Vector3(1.0f), 1.0f);
    int writes = 0;
    // Counts writes rather than watching a value, so that one late call after the destruction
    // would be noticed.
    Tweens().Value(0.0f, 1.0f, 1.0f, [&](float) { ++writes; }).SetTarget(card);
    Run(QUARTER);
    const int writesBefore = writes;
    SceneObject::Destroy(card);
    // Two seconds outlast the three tweens, so a completion or kill callback would have shown up
    // by now.
    Run(SECOND * 2);
    EXPECT_TRUE(log.empty()) << "callbacks may belong to the object that is gone";
    EXPECT_EQ(writes, writesBefore + 1) << "the frame of the destruction still plays";
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, GameTimeTweensStopWithTheTimeScaleRealTimeOnesDoNot) {
    t.runtime->Time().SetTimeScale(0.0f);
    float game = 0.0f, real = 0.0f;
    Tween gameTween = Tweens().Value(0.0f, 1.0f, 1.0f, [&](float v) { game = v; });
    // Real mode ignores the time scale, so this tween finishes its second although game time
    // stands still.
    Tween realTween = Tweens().Value(0.0f, 1.0f, 1.0f, [&](float v) { real = v; }).SetTimeMode(TweenTime::Real);
    Run(SECOND);
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(real, 1.0f);
    EXPECT_TRUE(gameTween.IsActive());
    EXPECT_FALSE(realTween.IsActive());
    t.runtime->Time().SetTimeScale(2.0f);
    // Thirty frames at scale 2 are one full second of game time. The game tween made no progress
    // while stopped, so it needs the whole of it.
    Run(2 * QUARTER);
    EXPECT_EQ(game, 1.0f) << "twice as fast at time scale 2";
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrStartAnother) {
    float value = 0.0f;
    int updates = 0;
    // Declared before the tween is made because the callback refers to it; by the first update the
    // assignment below has been done.
    Tween self;
    self = Tweens().Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear).OnUpdate([&] {
        if (++updates == 3) self.Kill();
    });
    int chained = 0;
    // The second delay is created while the manager is running the first one's callback. Both end
    // after about 0.2 s, well within the second that runs.
    Tweens().Delay(0.1f, [&] { Tweens().Delay(0.1f, [&] { ++chained; }); });
    Run(SECOND);
    EXPECT_EQ(updates, 3);
    // The kill came during the third update, after that frame's value was written: 3 / 60 = 0.05.
    EXPECT_NEAR(value, 3.0f / 60.0f, 1e-4f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(chained, 1);
}

TEST_F(TweenTest, NullObjectsStartNothing) {
    engine::MemoryLogSink log;
    // A null object yields an inert handle and an error that names the call, and no tween is
    // added.
    Tween none = Tweens().Move(nullptr, Vector3(1.0f), 1.0f);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Move"));
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

// ---- punches and shakes ----

TEST_F(TweenTest, PunchesSwingAndReturnToTheStart) {
    enum class Kind { Position, Scale, Rotation };
    struct Row {
        Kind kind;
        float elasticity;
    };
    for (const Row& row : {Row{Kind::Position, 1.0f}, Row{Kind::Position, 0.0f}, Row{Kind::Scale, 0.5f},
                           Row{Kind::Rotation, 1.0f}}) {
        // The three properties are reset for each row, since the checks at the end look at them
        // whatever kind was punched.
        card->localPosition = Vector3(1, 2, 3);
        card->localScale = Vector3(1.0f);
        card->localRotation = engine::IdentityRotation();
        const Vector3 punch(0.0f, 0.25f, 0.0f);
        Tween tween;
        if (row.kind == Kind::Position) tween = Tweens().PunchPosition(card, punch, 0.5f, 6, row.elasticity);
        if (row.kind == Kind::Scale) tween = Tweens().PunchScale(card, punch, 0.5f, 6, row.elasticity);
        if (row.kind == Kind::Rotation) tween = Tweens().PunchRotation(card, Vector3(0, 30, 0), 0.5f, 6, row.elasticity);
        float highest = 0.0f, lowest = 0.0f;
        // Goes frame by frame to catch the furthest swing both ways, which a look at the end alone
        // would miss.
        for (int frame = 0; frame < SECOND / 2; ++frame) {
            Run(1);
            float offset = 0.0f;
            if (row.kind == Kind::Position) offset = card->localPosition.y - 2.0f;
            if (row.kind == Kind::Scale) offset = card->localScale.y - 1.0f;
            // The punch turns about y, so yaw gives its angle with a sign, which the swing back
            // needs.
            if (row.kind == Kind::Rotation) offset = glm::degrees(glm::yaw(card->localRotation));
            highest = std::max(highest, offset);
            lowest = std::min(lowest, offset);
        }
        const float full = row.kind == Kind::Rotation ? 30.0f : 0.25f;
        // For a punch of 0.25 the peak must lie between 0.225 and 0.25, with a sliver added for
        // rounding.
        EXPECT_GT(highest, full * 0.9f) << "the first swing goes nearly all the way";
        EXPECT_LE(highest, full * 1.0001f);
        // Elasticity sets how far it swings back. At 0 it must not pass the start; for the scale
        // row at 0.5 the lowest point must be below -0.25 * 0.2 * 0.5 = -0.025.
        if (row.elasticity == 0.0f)
            EXPECT_GE(lowest, -1e-5f) << "no swing back past the start";
        else
            EXPECT_LT(lowest, -full * 0.2f * row.elasticity) << "swings back past the start";
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(card->localPosition, Vector3(1, 2, 3));
        EXPECT_EQ(card->localScale, Vector3(1.0f));
        EXPECT_NEAR(glm::angle(card->localRotation), 0.0f, 1e-4f);
    }
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndFadeBack) {
    card->localPosition = Vector3(0.0f, 5.0f, 0.0f);
    Tween shake = Tweens().ShakePosition(card, 1.0f, Vector3(2.0f, 0.0f, 0.5f), 10, 90.0f, false, true);
    float early = 0.0f, late = 0.0f;
    bool moved = false;
    for (int frame = 0; frame < SECOND; ++frame) {
        Run(1);
        const Vector3 offset = card->localPosition - Vector3(0.0f, 5.0f, 0.0f);
        EXPECT_LE(std::abs(offset.x), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(offset.z), 0.5f + 1e-4f);
        EXPECT_EQ(offset.y, 0.0f) << "no strength on y";
        // Guards against a shake that writes nothing, which would satisfy the limits above.
        if (glm::length(offset) > 0.01f) moved = true;
        // The reference picks which maximum this frame feeds: the first 20 frames go to early, the
        // other 40 to late.
        float& stretch = frame < SECOND / 3 ? early : late;
        stretch = std::max(stretch, glm::length(offset));
    }
    EXPECT_TRUE(moved);
    EXPECT_GT(early, late) << "fading out";
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(card->localPosition, Vector3(0.0f, 5.0f, 0.0f));

    card->localScale = Vector3(1.0f);
    Tweens().ShakeScale(card, 0.5f, Vector3(0.3f), 8);
    Tweens().ShakeRotation(card, 0.5f, Vector3(0, 0, 20), 8);
    Run(SECOND / 2);
    // Half a second is the full length of both shakes, so scale and rotation must be back at rest.
    EXPECT_EQ(card->localScale, Vector3(1.0f));
    EXPECT_NEAR(glm::angle(card->localRotation), 0.0f, 1e-4f);
}

// ---- routines ----

engine::Routine AwaitMove(engine::TweenManager& tweens, SceneObject* object, std::vector<std::string>& log) {
    log.push_back("start");
    co_await engine::WaitForTween{tweens.Move(object, Vector3(1, 0, 0), 0.5f)};
    log.push_back("arrived");
}

TEST_F(TweenTest, RoutinesCanWaitForATween) {
    std::vector<std::string> log;
    t.runtime->Routines().Start(AwaitMove(Tweens(), card, log));
    // The tween ends on frame 30, but routines have already had their turn in that frame, so the
    // waiting one resumes on frame 31.
    Run(SECOND / 2);
    EXPECT_EQ(log, std::vector<std::string>{"start"}) << "the tween ends in the tween pass, after the routines";
    Run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "arrived"}));
    EXPECT_EQ(card->localPosition, Vector3(1, 0, 0));
}

}  // namespace
