#pragma once
// Shows an object by scaling it up from its start scale with a little
// rotation shake, and hides it by scaling it down to nothing.
//
// Authored fields: "animationTransform" (path), "scaleDuration" (0.15),
// "rotationDuration" (1), "startDelay", "startDelayRandomOffset",
// "scaleXCurve" / "scaleYCurve" / "scaleZCurve" ([[t, v], ...]),
// "rotationShake" (12), "playOnStartUp" (true), "tweenScaleDown" (true).

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/views/SpawnAnimationComponent.h"
#include "game/views/SpawnCurve.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class SpawnScaleAnimationComponent : public SpawnAnimationComponent {
public:
    void ResetToStart() override;
    void PlaySpawnAnimation() override;
    void CompleteSpawnAnimation(bool isStartup) override;
    void PlayDespawnAnimation() override;
    void CompleteDespawnAnimation() override;

    bool IsShowing() const { return isShowing; }
    engine::Vector3 OriginalSize() { return Capture(); }

    float scaleDuration = 0.15f;
    float rotationDuration = 1.0f;
    float startDelay = 0.0f;
    float startDelayRandomOffset = 0.0f;
    SpawnCurve scaleXCurve, scaleYCurve, scaleZCurve;
    float rotationShake = 12.0f;
    bool playOnStartUp = true;
    bool tweenScaleDown = true;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override { Capture(); }

private:
    engine::SceneObject& Target() const;
    engine::Vector3 Capture();
    engine::Vector3 CurveScale(float time) const;
    void KillTweens();
    engine::Tween ScaleAxis(int axis, float delay, std::function<void()> onStart);

    engine::Handle<engine::SceneObject> animationTransform;
    std::vector<engine::Tween> tweens;
    std::optional<engine::Vector3> originalSize;
    bool isShowing = false;
};

}  // namespace canopy
