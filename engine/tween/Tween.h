#pragma once
// A handle to a running tween, as TweenManager hands them out.
//
//   engine::Tween t = runtime.Tweens().Move(rig, goal, 0.8f).SetEase(engine::Ease::InOutQuad);
//   t.OnComplete([this] { arrived = true; });
//   ...
//   t.Kill();   // stops where it is
//
// Settings may be given until the tween first plays (the frame's tween
// pass); callbacks may be given at any time. Once the tween is killed or has
// finished, the handle is inert: every call does nothing and IsActive() is
// false. Copies of a handle refer to the same tween.
//
// A tween added to a sequence is played by the sequence; its own delay is
// added to its place there, its time mode is the sequence's, and it cannot
// be killed or completed on its own.

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    // Neither killed nor finished. A tween inside a sequence is active while
    // its sequence is.
    bool IsActive() const;
    bool IsSequence() const;
    bool IsNested() const;

    // Stops the tween; with complete, first jumps to the end as Complete does.
    void Kill(bool complete = false);
    // Jumps to the end, firing the callbacks on the way (completion last),
    // then kills. Endless loops end at the end of the loop under way.
    void Complete();

    // settings
    Tween& SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT);
    // Seconds before the tween starts; its start value is read then.
    Tween& SetDelay(float seconds);
    // count -1 (or any negative): forever. 0 counts as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetTimeMode(TweenTime mode);
    // Ties the tween to an object: KillTweensOf finds it, and it dies
    // silently (no callbacks) once the object is destroyed.
    Tween& SetTarget(const Object* target);

    // callbacks, replacing earlier ones
    // When the tween first plays, after its delay.
    Tween& OnStart(Callback callback);
    // After each step that applied a value.
    Tween& OnUpdate(Callback callback);
    // At the end of each loop.
    Tween& OnStepComplete(Callback callback);
    // Once, when the last loop ends (also on Complete()).
    Tween& OnComplete(Callback callback);
    // Once, when the tween stops for good: after completing, or killed. Not
    // when its target was destroyed.
    Tween& OnKill(Callback callback);

    // Seconds of all loops (infinity when endless), or of one loop.
    float Duration(bool includeLoops = true) const;
    // The play head: seconds played since the delay ended.
    float Elapsed() const;
    float Delay() const;
    int Loops() const;
    Ease GetEase() const;

    friend bool operator==(const Tween& a, const Tween& b) { return a.Lock() == b.Lock(); }

protected:
    friend class TweenManager;
    friend class Sequence;

    explicit Tween(std::weak_ptr<TweenCore> tween) : core(std::move(tween)) {}
    // The live core, or null when the handle is inert.
    std::shared_ptr<TweenCore> Lock() const;
    // The live core when it may still be configured (not nested for
    // playback settings).
    std::shared_ptr<TweenCore> Settable(const char* what) const;

    std::weak_ptr<TweenCore> core;
};

}  // namespace engine
