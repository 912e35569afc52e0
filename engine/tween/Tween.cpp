/*
 * Turns calls on a handle into reads and writes of the shared core behind it. Calls go through
 * Lock, which gives null once the core is killed or destroyed, so a stale handle falls back to a
 * default answer. Playback settings, Kill and Complete go through Settable, which also refuses
 * nested cores. Setters return the handle itself so that calls can be chained.
 */
#include "engine/tween/Tween.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceTween.h"

namespace engine {

std::shared_ptr<TweenCore> Tween::Lock() const {
    std::shared_ptr<TweenCore> live = core.lock();
    // A killed core can stay in memory until the manager drops it, so the flag is tested as well
    // as the weak pointer.
    return live && !live->killed ? live : nullptr;
}

std::shared_ptr<TweenCore> Tween::Settable(const char* what) const {
    std::shared_ptr<TweenCore> live = Lock();
    // An inert handle passes through as null without a warning.
    if (live && live->IsNested()) {
        Log::Warning(std::string("Tween: ") + what + " has no effect on a tween inside a sequence");
        return nullptr;
    }
    return live;
}

bool Tween::IsActive() const { return Lock() != nullptr; }

bool Tween::IsSequence() const { return dynamic_cast<SequenceTween*>(Lock().get()) != nullptr; }

bool Tween::IsNested() const {
    const auto live = Lock();
    return live && live->IsNested();
}

void Tween::Kill(bool complete) {
    // The kill callback is due in both branches, since the core's Complete itself ends in Kill.
    const auto live = Settable(complete ? "Kill(complete)" : "Kill");
    if (!live) return;
    if (complete)
        live->Complete();
    else
        live->Kill();
}

void Tween::Complete() {
    if (const auto live = Settable("Complete")) live->Complete();
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (const auto live = Lock()) {
        live->ease = ease;
        live->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto live = Settable("SetDelay")) live->delay = TweenCore::Sanitize(seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    const auto live = Lock();
    if (!live) return *this;
    if (count < 0 && live->IsNested()) {
        Log::Warning("Tween: a tween inside a sequence cannot loop forever; it plays once");
        count = 1;
    }
    // -5 becomes -1, 0 becomes 1 and 3 stays 3, so the core sees -1 or a positive count.
    live->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    live->loopType = type;
    return *this;
}

Tween& Tween::SetTimeMode(TweenTime mode) {
    if (const auto live = Settable("SetTimeMode")) live->timeMode = mode;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (const auto live = Lock()) {
        live->target = Handle<const Object>(target);
        // Tells "never tied" from "tied to an object now gone", which a null handle alone cannot;
        // passing null unties the tween.
        live->hasTarget = target != nullptr;
    }
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    if (const auto live = Lock()) live->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    if (const auto live = Lock()) live->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    if (const auto live = Lock()) live->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    if (const auto live = Lock()) live->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    if (const auto live = Lock()) live->onKill = std::move(callback);
    return *this;
}

float Tween::Duration(bool includeLoops) const {
    const auto live = Lock();
    if (!live) return 0.0f;
    const double seconds = includeLoops ? live->FullDuration() : live->LoopDuration();
    // Endless loops arrive as a double infinity. Larger finite values would be undefined to
    // convert to float, so they are treated alike.
    if (seconds > static_cast<double>(std::numeric_limits<float>::max())) return std::numeric_limits<float>::infinity();
    return static_cast<float>(seconds);
}

float Tween::Elapsed() const {
    const auto live = Lock();
    return live ? static_cast<float>(live->position) : 0.0f;
}

float Tween::Delay() const {
    const auto live = Lock();
    return live ? static_cast<float>(live->delay) : 0.0f;
}

int Tween::Loops() const {
    const auto live = Lock();
    return live ? live->loops : 0;
}

Ease Tween::GetEase() const {
    const auto live = Lock();
    return live ? live->ease : Ease::Linear;
}

}  // namespace engine
