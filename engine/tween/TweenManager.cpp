/*
 * Builds tween cores from a begin function, which captures the start value, and an apply function,
 * which writes the value for a progress. The manager's list holds the cores and callers get weak
 * handles. Update advances each top-level core by its own clock through GoTo, then finishes those
 * at their end. Callbacks may add, kill or clear tweens during a pass, so loops go by index, hold
 * a copy of the core and leave removal to Compact after the outermost pass. Nested cores are
 * passed over, as their sequence plays them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/Vibration.h"

namespace engine {
namespace {

// Fixed rather than taken from a clock; all shakes of one manager draw from the one generator it
// seeds.
constexpr std::uint64_t SHAKE_SEED = 0x7a3e11u;

// Linear blends that land exactly on their ends.
template <class T> T Blend(const T& from, const T& to, float p) {
    // The formula can miss its end through rounding: in floats, from 1e8 to 1 at p = 1 gives 0,
    // because the difference rounds to -1e8. A p outside 0..1 is not clamped, so the result may
    // run past either end.
    if (p == 0.0f) return from;
    if (p == 1.0f) return to;
    return from + (to - from) * p;
}

Quaternion Blend(const Quaternion& from, const Quaternion& to, float p) {
    // The ends are returned as given; slerp takes the shorter way round and may otherwise end on
    // the negated quaternion, which is the same rotation with other numbers.
    if (p == 0.0f) return from;
    if (p == 1.0f) return to;
    return glm::slerp(from, to, p);
}

// Euler degrees applied z, then x, then y, as scenes are authored.
Quaternion EulerRotation(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    // In a quaternion product the rightmost factor acts first, so z stands last.
    return glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) *
           glm::angleAxis(r.z, Vector3(0, 0, 1));
}

// Fills a tween of one property of an object: read gives the start value,
// write stores a blended one. Both go through a handle, so a destroyed
// object is never touched.
template <class T, class Read, class Write>
void BindProperty(PropertyTween& core, SceneObject* object, const T& to, Read read, Write write) {
    Handle<SceneObject> handle(object);
    // Shared by both functions below: begin fills it and apply reads it, so it must outlive this
    // call.
    auto start = std::make_shared<T>();
    // Read when the tween first plays, not when it is created, so a delayed tween starts from
    // wherever the object is by then.
    core.begin = [handle, start, read] {
        if (SceneObject* o = handle.Get()) *start = read(*o);
    };
    core.apply = [handle, start, to, write](float p) {
        if (SceneObject* o = handle.Get()) write(*o, Blend(*start, to, p));
    };
}

// Both ends are known at creation, so no begin function is set. With an empty setter the tween
// still keeps time and fires its callbacks.
template <class T>
void BindValue(PropertyTween& core, const T& from, const T& to, std::function<void(T)> setter) {
    core.apply = [from, to, setter = std::move(setter)](float p) {
        if (setter) setter(Blend(from, to, p));
    };
}

template <class T>
void BindGetter(PropertyTween& core, std::function<T()> getter, const T& to, std::function<void(T)> setter) {
    // Preset to the goal: without a getter the blend runs from the goal to itself, and the setter
    // receives the goal throughout.
    auto start = std::make_shared<T>(to);
    core.begin = [start, getter = std::move(getter)] {
        if (getter) *start = getter();
    };
    core.apply = [start, to, setter = std::move(setter)](float p) {
        if (setter) setter(Blend(*start, to, p));
    };
}

// These readers return copies, so a captured start value does not follow the object as the tween
// moves it.
Vector3 LocalPosition(const SceneObject& o) { return o.localPosition; }
Vector3 LocalScale(const SceneObject& o) { return o.localScale; }
Quaternion LocalRotation(const SceneObject& o) { return o.localRotation; }

}  // namespace

TweenManager::TweenManager() : random(SHAKE_SEED) {}

// Marks the cores killed without running kill callbacks, so nothing calls back into game code
// during destruction.
TweenManager::~TweenManager() { Clear(); }

std::shared_ptr<PropertyTween> TweenManager::NewTween(float duration, const Object* target) {
    auto core = std::make_shared<PropertyTween>();
    core->duration = TweenCore::Sanitize(duration);
    // The flag is set just for a real target. Otherwise TargetGone would take an untied tween for
    // one whose object was destroyed and end it.
    if (target) {
        core->target = Handle<const Object>(target);
        core->hasTarget = true;
    }
    return core;
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
    // Taken before the move below, which leaves core empty. The handle is weak, so dropping it
    // does not stop the tween.
    std::weak_ptr<TweenCore> handle = core;
    tweens.push_back(std::move(core));
    return Tween(std::move(handle));
}

bool TweenManager::Check(const SceneObject* object, const char* what) const {
    // Refuses both null and an object that is no longer alive. Callers then return an empty
    // handle, on which chained settings do nothing.
    if (object && object->IsAlive()) return true;
    Log::Error(std::string("Tweens: ") + what + " needs an object; no tween started");
    return false;
}

// ---- transforms ----

Tween TweenManager::Move(SceneObject* object, const Vector3& to, float duration) {
    // The goal is in world coordinates: start and steps go through the world position functions,
    // whereas MoveLocal writes the stored local position directly.
    if (!Check(object, "Move")) return {};
    auto core = NewTween(duration, object);
    BindProperty(
        *core, object, to, [](const SceneObject& o) { return o.WorldPosition(); },
        [](SceneObject& o, const Vector3& v) { o.SetWorldPosition(v); });
    return Add(core);
}

Tween TweenManager::MoveLocal(SceneObject* object, const Vector3& to, float duration) {
    if (!Check(object, "MoveLocal")) return {};
    auto core = NewTween(duration, object);
    // The goal is relative to the parent, so the object is still carried along when its parent
    // moves.
    BindProperty(*core, object, to, LocalPosition, [](SceneObject& o, const Vector3& v) { o.localPosition = v; });
    return Add(core);
}

Tween TweenManager::Scale(SceneObject* object, const Vector3& to, float duration) {
    if (!Check(object, "Scale")) return {};
    auto core = NewTween(duration, object);
    BindProperty(*core, object, to, LocalScale, [](SceneObject& o, const Vector3& v) { o.localScale = v; });
    return Add(core);
}

Tween TweenManager::Scale(SceneObject* object, float to, float duration) {
    // One number for all three axes: 2 becomes (2, 2, 2). It is a goal, not a factor on the
    // present scale.
    return Scale(object, Vector3(to), duration);
}

Tween TweenManager::Rotate(SceneObject* object, const Quaternion& to, float duration) {
    if (!Check(object, "Rotate")) return {};
    auto core = NewTween(duration, object);
    // World rotation, blended by slerp. A goal more than half a turn away is therefore reached the
    // shorter way round.
    BindProperty(
        *core, object, to, [](const SceneObject& o) { return o.WorldRotation(); },
        [](SceneObject& o, const Quaternion& q) { o.SetWorldRotation(q); });
    return Add(core);
}

Tween TweenManager::RotateLocal(SceneObject* object, const Quaternion& to, float duration) {
    if (!Check(object, "RotateLocal")) return {};
    auto core = NewTween(duration, object);
    // Writes the local rotation field, so the goal is relative to the parent.
    BindProperty(*core, object, to, LocalRotation, [](SceneObject& o, const Quaternion& q) { o.localRotation = q; });
    return Add(core);
}

// ---- values ----

Tween TweenManager::Value(float from, float to, float duration, std::function<void(float)> setter) {
    // No object is tied to value tweens. Whatever the setter captures must stay valid until the
    // tween ends, or the caller ties it to an object with SetTarget.
    auto core = NewTween(duration, nullptr);
    BindValue(*core, from, to, std::move(setter));
    return Add(core);
}

Tween TweenManager::Value(const Vector2& from, const Vector2& to, float duration,
                          std::function<void(Vector2)> setter) {
    auto core = NewTween(duration, nullptr);
    BindValue(*core, from, to, std::move(setter));
    return Add(core);
}

Tween TweenManager::Value(const Vector3& from, const Vector3& to, float duration,
                          std::function<void(Vector3)> setter) {
    auto core = NewTween(duration, nullptr);
    BindValue(*core, from, to, std::move(setter));
    return Add(core);
}

Tween TweenManager::Value(const Vector4& from, const Vector4& to, float duration,
                          std::function<void(Vector4)> setter) {
    auto core = NewTween(duration, nullptr);
    BindValue(*core, from, to, std::move(setter));
    return Add(core);
}

// The getter is asked once, when the tween first plays after its delay. From then on the setter
// alone is called, so outside changes to the value are overwritten at the next step.
Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    auto core = NewTween(duration, nullptr);
    BindGetter(*core, std::move(getter), to, std::move(setter));
    return Add(core);
}

Tween TweenManager::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& to,
                       float duration) {
    auto core = NewTween(duration, nullptr);
    BindGetter(*core, std::move(getter), to, std::move(setter));
    return Add(core);
}

Tween TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& to,
                       float duration) {
    auto core = NewTween(duration, nullptr);
    BindGetter(*core, std::move(getter), to, std::move(setter));
    return Add(core);
}

Tween TweenManager::To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, const Vector4& to,
                       float duration) {
    auto core = NewTween(duration, nullptr);
    BindGetter(*core, std::move(getter), to, std::move(setter));
    return Add(core);
}

Tween TweenManager::Fade(std::function<float()> getter, std::function<void(float)> setter, float to,
                         float duration) {
    // A plain To under another name; the goal is not limited to 0..1.
    return To(std::move(getter), std::move(setter), to, duration);
}

// ---- punches and shakes ----

template <class T>
Tween TweenManager::FromStart(SceneObject* object, const char* what, float duration, T SceneObject::*member,
                              std::function<void()> prepare, std::function<T(const T&, float)> at) {
    if (!Check(object, what)) return {};
    auto core = NewTween(duration, object);
    // Linear, so that p is plain progress and the shape comes from the function passed in. SetEase
    // on the returned handle can still replace it.
    core->ease = Ease::Linear;
    Handle<SceneObject> handle(object);
    auto start = std::make_shared<T>();
    core->begin = [handle, start, member, prepare = std::move(prepare)] {
        SceneObject* o = handle.Get();
        if (!o) return;
        *start = o->*member;
        // Runs after the object is known to exist, so a shake whose object is gone draws no random
        // numbers.
        if (prepare) prepare();
    };
    // Computes from the captured start at each step instead of adding to the current value, so
    // offsets do not pile up. Other writes to this member during the tween are overwritten.
    core->apply = [handle, start, member, at = std::move(at)](float p) {
        if (SceneObject* o = handle.Get()) o->*member = at(*start, p);
    };
    return Add(core);
}

std::function<void()> TweenManager::DrawShakePoints(std::shared_ptr<std::vector<Vector3>> points,
                                                    const Vector3& strength, int vibrato, float randomness,
                                                    bool fadeOut) {
    // A raw pointer into this manager, so the function must not run after the manager is gone. The
    // destructor marks its cores killed, and GoTo does not begin a killed core.
    Random* numbers = &random;
    // Drawing waits until the tween begins, so the numbers a shake gets depend on the order in
    // which shakes start, not on the order of creation.
    return [points = std::move(points), strength, vibrato, randomness, fadeOut, numbers] {
        *points = Vibration::ShakePoints(strength, vibrato, randomness, fadeOut, *numbers);
    };
}

Tween TweenManager::PunchPosition(SceneObject* object, const Vector3& punch, float duration, int vibrato,
                                  float elasticity) {
    // The type is named because it cannot be deduced from a lambda passed as std::function. The
    // empty braces mean there is nothing to prepare.
    return FromStart<Vector3>(object, "PunchPosition", duration, &SceneObject::localPosition, {},
                              [punch, vibrato, elasticity](const Vector3& start, float p) {
                                  return start + Vibration::Punch(punch, p, vibrato, elasticity);
                              });
}

Tween TweenManager::PunchScale(SceneObject* object, const Vector3& punch, float duration, int vibrato,
                               float elasticity) {
    // The punch is added to the start scale and does not multiply it: a punch offset of 0.5 on a
    // scale of 2 gives 2.5.
    return FromStart<Vector3>(object, "PunchScale", duration, &SceneObject::localScale, {},
                              [punch, vibrato, elasticity](const Vector3& start, float p) {
                                  return start + Vibration::Punch(punch, p, vibrato, elasticity);
                              });
}

Tween TweenManager::PunchRotation(SceneObject* object, const Vector3& degrees, float duration, int vibrato,
                                  float elasticity) {
    return FromStart<Quaternion>(object, "PunchRotation", duration, &SceneObject::localRotation, {},
                                 [degrees, vibrato, elasticity](const Quaternion& start, float p) {
                                     // Multiplying on the right turns about the object's own axes
                                     // as they stood at the start. The punch itself is worked out
                                     // in degrees and converted afterwards.
                                     return start * EulerRotation(Vibration::Punch(degrees, p, vibrato, elasticity));
                                 });
}

Tween TweenManager::ShakePosition(SceneObject* object, float duration, const Vector3& strength, int vibrato,
                                  float randomness, bool snapping, bool fadeOut) {
    // One list shared by two functions: the first fills it when the tween begins, the second reads
    // it at each step.
    auto points = std::make_shared<std::vector<Vector3>>();
    return FromStart<Vector3>(object, "ShakePosition", duration, &SceneObject::localPosition,
                              DrawShakePoints(points, strength, vibrato, randomness, fadeOut),
                              [points, snapping](const Vector3& start, float p) {
                                  const Vector3 position = start + Vibration::Shake(*points, p);
                                  // Rounds the finished position, not the offset: start 0.4 plus
                                  // offset 0.3 gives 0.7, which becomes 1.
                                  return snapping ? glm::round(position) : position;
                              });
}

Tween TweenManager::ShakePosition(SceneObject* object, float duration, float strength, int vibrato,
                                  float randomness, bool snapping, bool fadeOut) {
    // The same strength goes to all three axes.
    return ShakePosition(object, duration, Vector3(strength), vibrato, randomness, snapping, fadeOut);
}

Tween TweenManager::ShakeScale(SceneObject* object, float duration, const Vector3& strength, int vibrato,
                               float randomness, bool fadeOut) {
    // Created per call, so shakes running at the same time do not overwrite each other's points.
    auto points = std::make_shared<std::vector<Vector3>>();
    return FromStart<Vector3>(object, "ShakeScale", duration, &SceneObject::localScale,
                              DrawShakePoints(points, strength, vibrato, randomness, fadeOut),
                              [points](const Vector3& start, float p) { return start + Vibration::Shake(*points, p); });
}

Tween TweenManager::ShakeRotation(SceneObject* object, float duration, const Vector3& degrees, int vibrato,
                                  float randomness, bool fadeOut) {
    auto points = std::make_shared<std::vector<Vector3>>();
    return FromStart<Quaternion>(object, "ShakeRotation", duration, &SceneObject::localRotation,
                                 DrawShakePoints(points, degrees, vibrato, randomness, fadeOut),
                                 [points](const Quaternion& start, float p) {
                                     // Points are in degrees here and turn the start rotation
                                     // about its own axes, as in PunchRotation.
                                     return start * EulerRotation(Vibration::Shake(*points, p));
                                 });
}

// ---- delays and sequences ----

Tween TweenManager::Delay(float seconds, std::function<void()> callback) {
    // The wait is the tween's duration, not its delay, so SetDelay on the handle adds to it. Zero
    // or negative seconds fire at the next update.
    auto core = NewTween(seconds, nullptr);
    core->ease = Ease::Linear;
    // Held as the completion callback: Complete() runs it early, Kill() drops it, and OnComplete
    // on the returned handle replaces it.
    core->onComplete = std::move(callback);
    return Add(core);
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<SequenceTween>();
    // Done here rather than through Add, because the caller needs a Sequence handle instead of a
    // plain Tween.
    std::weak_ptr<TweenCore> handle = core;
    tweens.push_back(std::move(core));
    return Sequence(std::move(handle));
}

// ---- control ----

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    int killed = 0;
    // Tweens started by the callbacks of those being completed are left alone.
    const std::size_t count = tweens.size();
    // The size is tested again because a callback may call Clear, which empties the list when no
    // update is running.
    for (std::size_t i = 0; i < count && i < tweens.size(); ++i) {
        // A copy, because a callback that adds a tween can reallocate the list, and one that
        // clears it would otherwise free the core in use.
        std::shared_ptr<TweenCore> core = tweens[i];
        // A nested tween cannot be stopped alone; it is found through its sequence if that is tied
        // to the target.
        if (core->killed || core->IsNested() || !core->hasTarget || core->target.Get() != &target) continue;
        if (complete)
            core->Complete();
        else
            core->Kill();
        // Counts a completion put off until the core's current step is over as well.
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const Object& target) const {
    return std::any_of(tweens.begin(), tweens.end(), [&](const std::shared_ptr<TweenCore>& core) {
        // The same test as in KillTweensOf, so a tween nested in an untied sequence does not
        // count.
        return !core->killed && !core->IsNested() && core->hasTarget && core->target.Get() == &target;
    });
}

void TweenManager::KillAll(bool complete) {
    const std::size_t count = tweens.size();
    // Unlike Clear, this runs kill callbacks. Tweens those callbacks start lie beyond count and
    // survive.
    for (std::size_t i = 0; i < count && i < tweens.size(); ++i) {
        std::shared_ptr<TweenCore> core = tweens[i];
        if (core->killed || core->IsNested()) continue;
        if (complete)
            core->Complete();
        else
            core->Kill();
    }
}

void TweenManager::Clear() {
    for (const auto& core : tweens) core->MarkKilled();
    // During an update the list must keep its entries, since the loop there is still indexing it;
    // Compact removes the marked cores afterwards.
    if (updating == 0) tweens.clear();
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens.begin(), tweens.end(), [](const auto& core) {
        // Tweens still waiting out their delay count, and a sequence counts once however many
        // tweens it holds.
        return !core->killed && !core->IsNested();
    }));
}

void TweenManager::Update(float gameSeconds, float realSeconds) {
    // A depth, not a flag: if a callback calls Update again, the inner pass must not compact the
    // list under the outer one.
    ++updating;
    // Negative and NaN steps become 0, so the clock of a tween does not run backwards.
    const double game = gameSeconds > 0.0f ? gameSeconds : 0.0;
    const double real = realSeconds > 0.0f ? realSeconds : 0.0;
    // Tweens created during the pass first play next frame.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count && i < tweens.size(); ++i) {
        // A copy keeps the core alive through its own callbacks.
        std::shared_ptr<TweenCore> core = tweens[i];
        if (core->killed || core->IsNested()) continue;
        if (core->TargetGone()) {
            // Its callbacks may well belong to the object that is gone.
            core->MarkKilled();
            continue;
        }
        const double delta = core->timeMode == TweenTime::Real ? real : game;
        core->elapsed += delta;
        // With a delay of 0.5 and frames of 0.2, the third frame reaches 0.6 and the tween starts
        // at 0.1, so the excess is not lost.
        if (core->elapsed < core->delay) continue;
        // While the clock stands still, started tweens take no step and fire no update callback.
        // One not yet started goes on, so its first value is applied even then.
        if (core->started && delta <= 0.0) continue;
        // Passes the total time rather than the step; GoTo works out from its own position what
        // has been crossed.
        core->GoTo(core->elapsed - core->delay, true);
        if (core->killed) continue;
        // Asked for by a callback during GoTo. The step is over now, so Complete can jump to the
        // end.
        if (core->completeRequested) {
            core->completeRequested = false;
            core->Complete();
        } else if (core->AtEnd()) {
            // GoTo has already fired the completion callback, so what remains is the kill
            // callback.
            core->Finish();
        }
    }
    --updating;
    if (updating == 0) Compact();
}

void TweenManager::Compact() {
    // Nested cores leave the list as well, so from here on their sequence must be what keeps them
    // alive.
    std::erase_if(tweens, [](const std::shared_ptr<TweenCore>& core) { return core->killed || core->IsNested(); });
}

}  // namespace engine
