/*
 * Builds sequences of tweens, callbacks and gaps, steps a test runtime by frames and checks
 * positions, durations and the order of events. The fixture holds the runtime, a card to move and
 * a log that Note callbacks append to, so comparing the log with a list proves both what ran and
 * in which order. A sequence has to be put together before frames run, because one that has
 * started refuses new items. The Move helper is linear, so positions midway follow by plain
 * proportion.
 */
#include "engine/tween/Sequence.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "support/TestRuntime.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::SceneObject;
using engine::Sequence;
using engine::Tween;
using engine::Vector3;
using testing_support::TestRuntime;

constexpr int QUARTER = 15;  // frames of 1/60 s
constexpr int SECOND = 60;

class SequenceTest : public ::testing::Test {
protected:
    SequenceTest() {
        t.runtime->Scenes().CreateScene("Main");
        card = SceneObject::Create("Card");
    }
    engine::TweenManager& Tweens() { return t.runtime->Tweens(); }
    // Gives only a goal: the start is read when the move begins, so moves in a sequence join up
    // without naming one.
    Tween Move(const Vector3& to, float seconds) {
        return Tweens().Move(card, to, seconds).SetEase(Ease::Linear);
    }
    // The text is captured by value because the callback runs frames later, after the argument has
    // gone.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }

    TestRuntime t;
    SceneObject* card = nullptr;
    std::vector<std::string> log;
};

// Values midway build up over many small time steps, hence the tolerance; finished moves can be
// checked for exact equality.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(SequenceTest, AppendedTweensPlayInTurnFromWhereTheLastEnded) {
    Sequence s = Tweens().CreateSequence();
    // Join starts the scale together with the move before it. The timeline is move 0 to 1 s, scale
    // 0 to 0.5 s, callback at 1 s, second move 1 to 2 s, and the inserted callback at 0.5 s
    // although it is added last.
    s.Append(Move(Vector3(4, 0, 0), 1.0f).OnStart(Note("first starts")).OnComplete(Note("first done")))
        .Join(Tweens().Scale(card, 3.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Note("between"))
        .Append(Move(Vector3(4, 8, 0), 1.0f).OnStart(Note("second starts")))
        .InsertCallback(0.5f, Note("at half a second"));
    s.OnComplete(Note("sequence done"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

    t.Frames(2 * QUARTER);
    ExpectNear(card->localPosition, Vector3(2, 0, 0));
    ExpectNear(card->localScale, Vector3(3.0f));
    t.Frames(4 * QUARTER);
    SCOPED_TRACE("the second move started at the first one's end");
    ExpectNear(card->localPosition, Vector3(4, 4, 0));
    t.Frames(2 * QUARTER);
    EXPECT_EQ(card->localPosition, Vector3(4, 8, 0));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"first starts", "at half a second", "first done", "between",
                                             "second starts", "sequence done"}));
}

TEST_F(SequenceTest, OneLongFrameStillPlaysEverythingInOrder) {
    Sequence s = Tweens().CreateSequence();
    s.Append(Move(Vector3(0, 0, 5), 0.5f).OnComplete(Note("a")))
        .AppendCallback(Note("b"))
        .Append(Move(Vector3(5, 0, 5), 0.5f).OnStart(Note("c")))
        .AppendInterval(0.25f)
        .AppendCallback(Note("d"));
    // One frame of 5 s passes the whole 1.25 s timeline, so the items have to run by their place
    // in time and not one per frame.
    t.Frames(1, 5.0f);
    EXPECT_EQ(card->localPosition, Vector3(5, 0, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, InsertAndPrependPlaceItemsInTime) {
    float value = 0.0f;
    Sequence s = Tweens().CreateSequence();
    // The value first sits at 1 to 1.5 s and the callback at 0.25 s. Prepending 0.5 s shifts both,
    // to 1.5 to 2 s and 0.75 s, which makes the duration 2 s.
    s.Insert(1.0f, Tweens().Value(0.0f, 1.0f, 0.5f, [&](float v) { value = v; }).SetEase(Ease::Linear))
        .InsertCallback(0.25f, Note("early"))
        .PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    t.Frames(2 * QUARTER);
    EXPECT_TRUE(log.empty()) << "the callback moved to 0.75 s";
    t.Frames(5 * QUARTER);  // 1.75 s
    EXPECT_EQ(log, std::vector<std::string>{"early"});
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, NestedDelaysBecomePartOfThePlace) {
    Sequence s = Tweens().CreateSequence();
    // The delay counts as part of the item: 0.5 s of waiting plus 0.5 s of moving gives 1 s.
    s.Append(Move(Vector3(1, 0, 0), 0.5f).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    t.Frames(2 * QUARTER - 1);
    EXPECT_EQ(card->localPosition, Vector3(0.0f));
    t.Frames(QUARTER + 1);
    ExpectNear(card->localPosition, Vector3(0.5f, 0, 0));
}

TEST_F(SequenceTest, LoopsReplayTheTimelineAndItsCallbacks) {
    struct Row {
        LoopType type;
        std::vector<std::string> expected;
        Vector3 end;
    };
    const std::vector<Row> rows = {
        {LoopType::Restart, {"start", "middle", "end", "start", "middle", "end"}, Vector3(2, 0, 0)},
        // Backwards the callbacks come in reverse order; the last at the start.
        {LoopType::Yoyo, {"start", "middle", "end", "middle", "start"}, Vector3(0, 0, 0)},
    };
    for (const Row& row : rows) {
        log.clear();
        card->localPosition = Vector3(0.0f);
        int steps = 0;
        Sequence s = Tweens().CreateSequence();
        s.AppendCallback(Note("start"))
            .Append(Move(Vector3(1, 0, 0), 0.5f))
            .AppendCallback(Note("middle"))
            .Append(Move(Vector3(2, 0, 0), 0.5f))
            .AppendCallback(Note("end"));
        // The callback refers to the local counter, so the sequence must finish within this pass
        // of the loop, as the last check confirms.
        s.SetLoops(2, row.type).OnStepComplete([&] { ++steps; });
        t.Frames(2 * QUARTER + QUARTER);  // 0.75 s
        ExpectNear(card->localPosition, Vector3(1.5f, 0, 0));
        t.Frames(2 * QUARTER + 2 * QUARTER);  // 1.75 s: the second loop, three quarters in
        // At 0.75 s into the second loop Restart is halfway through the second move. Yoyo runs
        // backwards, so its timeline stands at 1 - 0.75 = 0.25 s, halfway through the first.
        ExpectNear(card->localPosition, row.type == LoopType::Yoyo ? Vector3(0.5f, 0, 0) : Vector3(1.5f, 0, 0));
        t.Frames(QUARTER);
        EXPECT_EQ(log, row.expected);
        EXPECT_EQ(card->localPosition, row.end);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceTest, TheSequenceEaseBendsItsTimeline) {
    float value = 0.0f;
    Sequence s = Tweens().CreateSequence();
    s.Append(Tweens().Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear));
    // The ease bends the sequence's progress before the items see it: at half time InQuad gives
    // 0.5 * 0.5 = 0.25, and the linear item shows that unchanged.
    s.SetEase(Ease::InQuad);
    t.Frames(2 * QUARTER);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
}

TEST_F(SequenceTest, KillingTheSequenceStopsWhatItHolds) {
    int kills = 0;
    Tween inner = Move(Vector3(4, 0, 0), 1.0f);
    Sequence s = Tweens().CreateSequence();
    // Append hands back the sequence, so OnKill belongs to it and not to the inner tween.
    s.Append(inner).OnKill([&] { ++kills; });
    t.Frames(QUARTER);
    EXPECT_TRUE(inner.IsActive());
    EXPECT_TRUE(inner.IsNested());
    {
        engine::MemoryLogSink sink;
        inner.Kill();  // only the sequence decides
        EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "inside a sequence"));
    }
    // The move goes on to 0.5 s, which shows that the refused kill had no effect.
    t.Frames(QUARTER);
    ExpectNear(card->localPosition, Vector3(2, 0, 0));
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(kills, 1);
    t.Frames(QUARTER);
    ExpectNear(card->localPosition, Vector3(2, 0, 0));
}

TEST_F(SequenceTest, CompletingJumpsThroughEveryItem) {
    Sequence s = Tweens().CreateSequence();
    s.Append(Move(Vector3(1, 0, 0), 1.0f))
        .AppendCallback(Note("passed"))
        .Append(Move(Vector3(1, 1, 0), 1.0f).OnComplete(Note("second done")));
    s.OnComplete(Note("done"));
    t.Frames(1);
    // After one frame the first move has barely begun. Complete still plays the rest in timeline
    // order, so the items' callbacks run before the sequence's own.
    s.Complete();
    EXPECT_EQ(card->localPosition, Vector3(1, 1, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"passed", "second done", "done"}));
}

TEST_F(SequenceTest, ADestroyedTargetDropsOnlyItsOwnTween) {
    SceneObject* other = SceneObject::Create("Other");
    Sequence s = Tweens().CreateSequence();
    s.Append(Tweens().Move(card, Vector3(5, 0, 0), 1.0f)).Join(Tweens().Move(other, Vector3(0, 5, 0), 1.0f));
    s.AppendCallback(Note("finished"));
    t.Frames(QUARTER);
    // The card goes at 0.25 s. Its move drops out, but the joined move and the callback at 1 s
    // keep their places.
    SceneObject::Destroy(card);
    t.Frames(SECOND);
    EXPECT_EQ(other->localPosition, Vector3(0, 5, 0));
    EXPECT_EQ(log, std::vector<std::string>{"finished"});
}

TEST_F(SequenceTest, RefusesTweensItCannotPlay) {
    engine::MemoryLogSink sink;
    Tween playing = Move(Vector3(1, 0, 0), 1.0f);
    t.Frames(1);
    Sequence late = Tweens().CreateSequence();
    late.Append(playing);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "has not played"));
    EXPECT_FALSE(playing.IsNested());

    Sequence first = Tweens().CreateSequence();
    Sequence second = Tweens().CreateSequence();
    Tween shared = Tweens().Delay(1.0f);
    first.Append(shared);
    second.Append(shared);
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f) << "a tween sits in one sequence only";

    first.Append(first);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "itself"));

    Tween endless = Tweens().Delay(0.5f).SetLoops(-1);
    // Loops without end have no length to place on a timeline, so the item counts for one pass of
    // 0.5 s.
    second.Append(endless);
    EXPECT_FLOAT_EQ(second.Duration(), 0.5f) << "plays once inside a sequence";

    // One frame starts the sequence; after that an append is refused and the duration stays as it
    // was.
    t.Frames(1);
    second.AppendInterval(1.0f);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "started"));
    EXPECT_FLOAT_EQ(second.Duration(), 0.5f);
}

TEST_F(SequenceTest, SequencesNestAndRestartTheirInnerCallbacks) {
    Sequence inner = Tweens().CreateSequence();
    inner.AppendCallback(Note("start"))
        .Append(Move(Vector3(1, 0, 0), 0.5f))
        .InsertCallback(0.25f, Note("middle"))
        .AppendCallback(Note("end"));
    Sequence outer = Tweens().CreateSequence();
    // A loop is 0.25 s of gap plus 0.5 s of inner sequence, so two end at 1.5 s, well within the 3
    // s that run.
    outer.AppendInterval(0.25f).Append(inner).SetLoops(2);
    t.Frames(3 * SECOND);
    // A restart rewinds the inner timeline silently; nothing plays backwards.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "middle", "end", "start", "middle", "end"}));
    EXPECT_EQ(card->localPosition, Vector3(1, 0, 0));
    EXPECT_FALSE(outer.IsActive());
}

}  // namespace
