#include "game/creatures/spawning/PathAnimalBehaviourView.h"

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/creatures/AnimalView.h"
#include "game/creatures/BezierSplineComponent.h"

namespace canopy {

void PathAnimalBehaviourView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    AnimalBehaviourView::ReadFields(fields, context);
    context.Read(fields, "destroyOnEnd", destroyOnEnd);
    context.Read(fields, "loop", loop);
    context.Read(fields, "randomOffset", randomOffset);
}

void PathAnimalBehaviourView::Awake() {
    AnimalBehaviourView::Awake();
    RefreshSpline();
}

void PathAnimalBehaviourView::RefreshSpline() {
    spline = GetComponent<BezierSplineComponent>();
    splineLength = spline ? spline->GetApproximateLength(LENGTH_ACCURACY) : 0.0f;
}

float PathAnimalBehaviourView::Vary(float mean) {
    const float spread = CurrentAnimalView() ? CurrentAnimalView()->Randomness : 0.0f;
    return mean + GetRuntime().RandomStream("animals").Range(-spread, spread);
}

void PathAnimalBehaviourView::OnSpawned() {
    AnimalView* view = CurrentAnimalView();
    const BezierSplineComponent* path = spline.Get();
    if (!view || !path) return;
    engine::Random& random = GetRuntime().RandomStream("animals");
    normalizedSplinePosition = randomOffset ? random.Value() : 0.0f;
    engine::SceneObject& animal = view->GetSceneObject();
    animal.SetWorldPosition(path->GetPoint(normalizedSplinePosition));
    Face(animal, path->GetTangent(normalizedSplinePosition));
    isReversed = random.Value() > 0.5f;
    StartMovement();
}

void PathAnimalBehaviourView::StartMovement() {
    isMoving = true;
    totalMovementTime = Vary(CurrentAnimalView() ? CurrentAnimalView()->MoveTime : 0.0f);
    timer = 0.0f;
}

void PathAnimalBehaviourView::EndMovement() {
    timer = 0.0f;
    const AnimalView* view = CurrentAnimalView();
    if (!view || view->IdleTime <= 0.0f) return;
    isMoving = false;
    totalIdleTime = Vary(view->IdleTime);
}

void PathAnimalBehaviourView::Update() { Step(GetRuntime().Time().DeltaTime()); }

void PathAnimalBehaviourView::Step(float deltaTime) {
    if (!StepOutOfSight(deltaTime) || deltaTime <= 0.0f || !spline) return;
    if (isMoving)
        MoveStep(deltaTime);
    else
        RestStep(deltaTime);
}

void PathAnimalBehaviourView::MoveStep(float deltaTime) {
    AnimalView* view = CurrentAnimalView();
    engine::SceneObject& animal = view->GetSceneObject();
    if (normalizedSplinePosition >= 1.0f && !loop) {
        if (destroyOnEnd)
            DespawnAnimal();
        else
            animal.SetWorldPosition(animal.WorldPosition() + latestDirection * (view->MovementSpeed * deltaTime));
        return;
    }
    const float along = isReversed ? 1.0f - normalizedSplinePosition : normalizedSplinePosition;
    const float t = along - std::floor(along);
    const engine::Vector3 tangent = spline->GetTangent(t);
    const float tangentLength = glm::length(tangent);
    if (tangentLength > 1e-6f) latestDirection = (isReversed ? -tangent : tangent) / tangentLength;
    animal.SetWorldPosition(spline->GetPoint(t));
    Face(animal, latestDirection);
    // A phase of no length counts as over: nothing divides by it.
    const float phase = totalMovementTime > 0.0f ? timer / totalMovementTime : 1.0f;
    const float speed = view->SpeedAt(phase);
    if (splineLength > 0.0f) normalizedSplinePosition += speed * view->MovementSpeed * deltaTime / splineLength;
    view->SetAnimationMovementSpeed(speed);
    timer += deltaTime;
    if (timer >= totalMovementTime) EndMovement();
}

void PathAnimalBehaviourView::RestStep(float deltaTime) {
    CurrentAnimalView()->SetAnimationMovementSpeed(0.0f);
    timer += deltaTime;
    if (timer >= totalIdleTime) StartMovement();
}

}  // namespace canopy
