#pragma once
// A spawn point with a Bezier path on its object: the animal walks it in
// phases of movement and rest (the animal's MoveTime, IdleTime and
// Randomness), either way round, from the start or a random place. Past the
// end of an open path it is removed (destroyOnEnd) or walks straight on
// until it is out of sight.
//
// Authored fields: "destroyOnEnd", "loop", "randomOffset" (false), besides
// the spawn point's.

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/creatures/spawning/AnimalBehaviourView.h"

namespace canopy {

class BezierSplineComponent;

class PathAnimalBehaviourView : public AnimalBehaviourView {
public:
    static constexpr int LENGTH_ACCURACY = 100;

    bool destroyOnEnd = false;
    bool loop = false;
    bool randomOffset = false;

    float SplineLength() const { return splineLength; }
    float NormalizedSplinePosition() const { return normalizedSplinePosition; }
    bool IsReversed() const { return isReversed; }
    bool IsMoving() const { return isMoving; }
    // One frame of the walk, after the out-of-sight rule.
    void Step(float deltaTime);
    // Takes the path of the object again (it was authored after waking).
    void RefreshSpline();

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void Update() override;
    void OnSpawned() override;

private:
    float Vary(float mean);
    void StartMovement();
    void EndMovement();
    void MoveStep(float deltaTime);
    void RestStep(float deltaTime);

    engine::Handle<BezierSplineComponent> spline;
    float splineLength = 0.0f;
    float normalizedSplinePosition = 0.0f;
    engine::Vector3 latestDirection{0.0f, 0.0f, 1.0f};
    bool isReversed = false;
    bool isMoving = false;
    float timer = 0.0f;
    float totalMovementTime = 0.0f;
    float totalIdleTime = 0.0f;
};

}  // namespace canopy
