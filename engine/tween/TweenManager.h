#pragma once
// Every tween of the runtime (Runtime::Tweens()).
//
// A tween changes a value over time: an object's position, scale or
// rotation, a float, vector or colour through a setter, or nothing at all
// (a delay). Each is created playing; it first plays in the frame's tween
// pass, which runs once per frame right after the routine pass, advanced by
// the frame's game seconds (scaled, the default) or real seconds.
//
//   Tween t = tweens.Move(rig, goal, 0.8f).SetEase(Ease::InOutQuad);
//   tweens.Scale(badge, 0.0f, 0.1f).SetDelay(0.2f).OnComplete([this] { Hide(); });
//   tweens.To([this] { return zoom; }, [this](float v) { zoom = v; }, 200.0f, 1.0f).SetTarget(this);
//   tweens.KillTweensOf(*rig);
//
// Object tweens target their object: they die silently once it is
// destroyed, and never touch it afterwards. Setter tweens have no target
// until SetTarget ties them to the object their setter writes to.
//
// Position, scale and rotation tweens read their start value when they
// start (after the delay). Punches and shakes move the local position,
// scale or rotation (strength in Euler degrees) around the start value and
// end on it. Default ease: OutQuad (sequences, punches, shakes and delays:
// Linear).
//
// Colours are Vector4 (r, g, b, a).

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class SceneObject;
class PropertyTween;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // transforms
    Tween Move(SceneObject* object, const Vector3& to, float duration);       // world position
    Tween MoveLocal(SceneObject* object, const Vector3& to, float duration);  // local position
    Tween Scale(SceneObject* object, const Vector3& to, float duration);      // local scale
    Tween Scale(SceneObject* object, float to, float duration);
    Tween Rotate(SceneObject* object, const Quaternion& to, float duration);  // world rotation
    Tween RotateLocal(SceneObject* object, const Quaternion& to, float duration);

    // values from a start to an end, through a setter
    Tween Value(float from, float to, float duration, std::function<void(float)> setter);
    Tween Value(const Vector2& from, const Vector2& to, float duration, std::function<void(Vector2)> setter);
    Tween Value(const Vector3& from, const Vector3& to, float duration, std::function<void(Vector3)> setter);
    Tween Value(const Vector4& from, const Vector4& to, float duration, std::function<void(Vector4)> setter);
    // values from what the getter says when the tween starts
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& to,
             float duration);
    Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& to,
             float duration);
    Tween To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, const Vector4& to,
             float duration);
    // An opacity (or any float property) through its getter and setter.
    Tween Fade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);

    // punches: out towards the punch and back, `vibrato` swings
    Tween PunchPosition(SceneObject* object, const Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
    Tween PunchScale(SceneObject* object, const Vector3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
    Tween PunchRotation(SceneObject* object, const Vector3& degrees, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
    // shakes: `vibrato` random jumps within the strength
    Tween ShakePosition(SceneObject* object, float duration, const Vector3& strength, int vibrato = 10,
                        float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    Tween ShakePosition(SceneObject* object, float duration, float strength = 1.0f, int vibrato = 10,
                        float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    Tween ShakeScale(SceneObject* object, float duration, const Vector3& strength, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true);
    Tween ShakeRotation(SceneObject* object, float duration, const Vector3& degrees, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);

    // Calls back after the seconds (none: only waits, for sequences and routines).
    Tween Delay(float seconds, std::function<void()> callback = {});
    Sequence CreateSequence();

    // Kills every top-level tween whose target is the object (completing
    // them first when asked); tweens inside sequences are left to their
    // sequence. Returns how many were killed.
    int KillTweensOf(const Object& target, bool complete = false);
    bool IsTweening(const Object& target) const;
    void KillAll(bool complete = false);
    // Drops every tween without any callback (the runtime shutting down).
    void Clear();
    // Top-level tweens that are neither killed nor finished.
    std::size_t ActiveCount() const;

    // The tween pass; called by the runtime once per frame.
    void Update(float gameSeconds, float realSeconds);

private:
    std::shared_ptr<PropertyTween> NewTween(float duration, const Object* target);
    Tween Add(std::shared_ptr<TweenCore> core);
    bool Check(const SceneObject* object, const char* what) const;
    // A linear tween of one transform member that takes the member's value
    // when it begins (after running prepare) and writes at(start, progress)
    // on every step: the punches and shakes.
    template <class T>
    Tween FromStart(SceneObject* object, const char* what, float duration, T SceneObject::*member,
                    std::function<void()> prepare, std::function<T(const T&, float)> at);
    // The offsets of one shake, drawn when it begins.
    std::function<void()> DrawShakePoints(std::shared_ptr<std::vector<Vector3>> points, const Vector3& strength,
                                          int vibrato, float randomness, bool fadeOut);
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> tweens;
    int updating = 0;
    // Shakes draw from their own numbers, so they never shift the game's.
    Random random;
};

}  // namespace engine
