#pragma once
// Internal to engine/tween: the state behind a Tween handle. Game code uses
// Tween, Sequence and TweenManager instead.
//
// A core plays a timeline of its loops. GoTo moves its play head to a time
// (0 = the start after its delay) and fires the callbacks it crosses; the
// subclasses say what a position inside one loop looks like.

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };
// Game time follows the time scale; real time does not.
enum class TweenTime { Game, Real };

class TweenCore {
public:
    using Callback = std::function<void()>;

    virtual ~TweenCore() = default;

    // settings
    double delay = 0.0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DEFAULT_OVERSHOOT;
    TweenTime timeMode = TweenTime::Game;
    Handle<const Object> target;
    bool hasTarget = false;

    // callbacks
    Callback onStart;
    Callback onUpdate;
    Callback onStepComplete;
    Callback onComplete;
    Callback onKill;

    // state
    bool killed = false;
    bool started = false;
    bool completeFired = false;
    bool inGoTo = false;
    bool completeRequested = false;  // Complete() asked from inside its own callbacks
    double elapsed = 0.0;            // top level only: time since creation, delay included
    double position = 0.0;           // play head, 0..FullDuration
    TweenCore* parent = nullptr;     // the sequence holding it, if any

    bool IsNested() const { return parent != nullptr; }
    bool TargetGone() const { return hasTarget && !target; }
    bool Infinite() const { return loops < 0; }
    // Length of one loop.
    virtual double LoopDuration() const = 0;
    // Every loop; infinity for endless loops.
    double FullDuration() const;
    bool AtEnd() const { return !Infinite() && position >= FullDuration(); }

    // Moves the play head (clamped to the timeline), applying values and
    // firing callbacks when asked. Returns early once the core is killed.
    void GoTo(double time, bool callbacks);
    // Marks this core (and what it holds) dead; no callback runs.
    virtual void MarkKilled() { killed = true; }
    // Back at the start of a restarted loop of the enclosing sequence: the
    // next play counts as the first again, so events at time 0 are due.
    virtual void RestartPlayhead() {
        playedOnce = false;
        completeFired = false;
    }
    // Top level only. Kill: stops where it is, then the kill callback.
    // Complete: jumps to the end (endless loops: the end of the loop under
    // way) with the callbacks on the way, then the kill callback. Asked from
    // the core's own callbacks, the completion waits until its step is over.
    void Kill();
    void Complete();
    // After the play head reached the end in an update.
    void Finish();

    static double Sanitize(float seconds);

protected:
    // Captures start values; once, when the core first plays.
    virtual void Begin() {}
    // Moves inside one loop from local time `from` to `to` (both 0..loop
    // length, already mirrored for yoyo). `entering` is true when `from` is
    // the very start of the loop, so events at time 0 are due.
    virtual void Seek(double from, double to, bool entering, bool callbacks) = 0;
    // Before a restarted loop plays again: puts everything back to its start.
    virtual void Rewind() {}
    // Eased progress with both ends pinned.
    float Eased(double progress) const;

private:
    struct LoopPosition {
        std::int64_t index;
        double local;
    };
    LoopPosition Locate(double time) const;
    void SeekLoop(std::int64_t index, double from, double to, bool entering, bool callbacks);
    bool Fire(Callback& callback, bool callbacks);

    bool playedOnce = false;
};

}  // namespace engine
