/*
 * Moves a play head over a line of equal loops and hands each stretch crossed to the subclass's
 * Seek in loop-local time. GoTo does the work: it clamps the time, calls Begin on the first play,
 * walks the loops between the old and new positions and fires callbacks in order. Because a
 * callback may kill the core, the killed flag is tested again after callbacks and seeks. Complete
 * is a GoTo to the end followed by Kill.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A frame that jumps over this many short loops skips the ones in between.
constexpr std::int64_t MAX_LOOPS_PER_STEP = 1000;

// Restores the earlier value on each way out of GoTo, including its many early returns.
struct GoToScope {
    explicit GoToScope(bool& flag) : flag(flag), was(flag) { flag = true; }
    ~GoToScope() { flag = was; }
    bool& flag;
    bool was;
};

}  // namespace

double TweenCore::Sanitize(float seconds) {
    if (!(seconds > 0.0f)) return 0.0;  // NaN and negatives
    if (std::isinf(seconds)) return 1.0e9;
    return seconds;
}

double TweenCore::FullDuration() const {
    if (Infinite()) return std::numeric_limits<double>::infinity();
    return LoopDuration() * static_cast<double>(loops < 1 ? 1 : loops);
}

float TweenCore::Eased(double progress) const {
    if (!(progress > 0.0)) return 0.0f;
    if (progress >= 1.0) return 1.0f;
    return EvaluateEase(ease, static_cast<float>(progress), overshoot);
}

TweenCore::LoopPosition TweenCore::Locate(double time) const {
    const double d = LoopDuration();
    if (d <= 0.0) return {0, 0.0};
    const std::int64_t last = Infinite() ? std::numeric_limits<std::int64_t>::max() : loops - 1;
    if (!Infinite() && time >= FullDuration()) return {last, d};
    // With loops of 2 seconds, time 5 gives loop 2 at local 1. Time 4 gives loop 2 at local 0: a
    // boundary belongs to the loop that follows, except at the very end.
    double whole = std::floor(time / d);
    if (!(whole >= 0.0)) whole = 0.0;
    if (whole > 1.0e15) whole = 1.0e15;  // keeps the conversion defined
    const auto index = static_cast<std::int64_t>(whole);
    if (index > last) return {last, d};
    double local = time - whole * d;
    if (local < 0.0) local = 0.0;
    if (local > d) local = d;
    return {index, local};
}

bool TweenCore::Fire(Callback& slot, bool callbacks) {
    if (callbacks && slot) {
        // Run it moved out: the callback may replace itself.
        Callback running = std::move(slot);
        // A moved-from function has no specified content; clearing it makes the test below show
        // whether the callback installed a successor.
        slot = nullptr;
        running();
        if (!slot) slot = std::move(running);
    }
    return !killed;
}

void TweenCore::Kill() {
    if (killed) return;
    // Marked before the callback runs, so handles are already inert inside it and a second Kill
    // does nothing.
    MarkKilled();
    Callback callback = std::move(onKill);
    onKill = nullptr;
    if (callback) callback();
}

void TweenCore::Finish() { Kill(); }

void TweenCore::Complete() {
    if (killed) return;
    if (inGoTo) {
        // TweenManager::Update picks this up once GoTo has returned; jumping now would re-enter
        // the step under way.
        completeRequested = true;
        return;
    }
    if (Infinite()) {
        // Endless loops end with the loop under way.
        const std::int64_t current = Locate(position).index;
        // Position 5 with loops of 2 seconds is in loop 2, so the count becomes 3 and the end 6.
        loops = static_cast<int>(std::min<std::int64_t>(current + 1, std::numeric_limits<int>::max()));
    }
    GoTo(FullDuration(), true);
    if (killed) return;
    // Normally GoTo has fired it; this covers a callback that changed the loop count, so that GoTo
    // no longer saw the end.
    if (!completeFired) {
        completeFired = true;
        if (!Fire(onComplete, true)) return;
    }
    Kill();
}

void TweenCore::SeekLoop(std::int64_t index, double from, double to, bool entering, bool callbacks) {
    if (loopType == LoopType::Yoyo && index % 2 == 1) {
        const double d = LoopDuration();
        Seek(d - from, d - to, entering, callbacks);
    } else {
        Seek(from, to, entering, callbacks);
    }
}

void TweenCore::GoTo(double time, bool callbacks) {
    if (killed) return;
    GoToScope scope(inGoTo);
    const double full = FullDuration();
    if (!(time > 0.0)) time = 0.0;
    if (time > full) time = full;
    if (!started) {
        started = true;
        Begin();
        if (!Fire(onStart, callbacks)) return;
    }
    const double d = LoopDuration();
    const double previous = position;
    const bool first = !playedOnce;
    playedOnce = true;
    // Set before seeking, so callbacks that ask for Elapsed read the destination.
    position = time;

    if (d <= 0.0) {
        // Nothing to play through: the end at once.
        Seek(0.0, 0.0, first, callbacks);
        if (killed || !Fire(onUpdate, callbacks)) return;
        // A zero-length endless tween stays active, as it has no last loop.
        if (!completeFired && !Infinite()) {
            completeFired = true;
            if (!Fire(onStepComplete, callbacks)) return;
            Fire(onComplete, callbacks);
        }
        return;
    }

    if (time >= previous) {
        const LoopPosition a = first ? LoopPosition{0, 0.0} : Locate(previous);
        const LoopPosition b = Locate(time);
        // From 1 to 5 with 2-second loops: loop 0 plays 1 to 2, loop 1 plays 0 to 2, loop 2 plays
        // 0 to 1.
        for (std::int64_t index = a.index;; ++index) {
            const bool firstLoop = index == a.index;
            const double from = firstLoop ? a.local : 0.0;
            const double to = index == b.index ? b.local : d;
            // A yoyo loop begins at the point just played, so events there are not due again.
            const bool entering = firstLoop ? first : loopType == LoopType::Restart;
            if (!firstLoop && loopType == LoopType::Restart) Rewind();
            if (killed) return;
            SeekLoop(index, from, to, entering, callbacks);
            if (killed) return;
            if (index >= b.index) break;
            if (!Fire(onStepComplete, callbacks)) return;
            // From loop 0 to 5000, the increment then lands on 4999, and 5000 follows.
            if (b.index - index > MAX_LOOPS_PER_STEP) index = b.index - 2;
        }
        if (!Fire(onUpdate, callbacks)) return;
        if (AtEnd() && !completeFired) {
            completeFired = true;
            if (!Fire(onStepComplete, callbacks)) return;
            Fire(onComplete, callbacks);
        }
        return;
    }

    // Backwards: only a yoyo of an enclosing sequence, or a rewind, plays a core back.
    const LoopPosition a = Locate(previous);
    const LoopPosition b = Locate(time);
    for (std::int64_t index = a.index;; --index) {
        const double from = index == a.index ? a.local : d;
        const double to = index == b.index ? b.local : 0.0;
        SeekLoop(index, from, to, false, callbacks);
        if (killed) return;
        if (index <= b.index) break;
        if (index - b.index > MAX_LOOPS_PER_STEP) index = b.index + 2;
    }
    // Lets completion fire again when the play head next reaches the end.
    completeFired = false;
    Fire(onUpdate, callbacks);
}

}  // namespace engine
