/*
 * Times and performs the coconut throw. While the CharacterView on the same object has the throw
 * flag on, Update runs a repeating cycle that calls CoconutShow at its start and CoconutRelease
 * once later on. The two share the coconut's Rigidbody, whose isKinematic also tells
 * MarajaCoconutComponent whether the nut is in flight.
 */
#include "game/creatures/MarajaAnimationListenerComponent.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/creatures/CharacterView.h"
#include "game/creatures/MarajaCoconutComponent.h"

namespace canopy {
namespace {

// Draws points in the cube around the sphere until one falls inside, which avoids crowding toward
// the centre. (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again; about half the draws
// pass.
engine::Vector3 InsideUnitSphere(engine::Random& random) {
    while (true) {
        const engine::Vector3 point(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

}  // namespace

void MarajaAnimationListenerComponent::CoconutShow() {
    engine::Rigidbody* body = coconut.Get();
    if (!body) return;
    engine::SceneObject& object = body->GetSceneObject();
    // The coconut hides itself when it lands, so each new cycle has to switch it on again.
    object.SetActive(true);
    object.SetParent(handBone.Get(), false);
    object.localPosition = engine::Vector3(0.0f);
    body->isKinematic = true;
    // Clears the last throw's speed, because CoconutRelease adds to the velocity instead of
    // setting it.
    body->velocity = engine::Vector3(0.0f);
}

void MarajaAnimationListenerComponent::CoconutRelease() {
    engine::Rigidbody* body = coconut.Get();
    if (!body) return;
    // Takes the coconut off the hand bone, so that the arm's further movement does not carry it
    // along.
    body->GetSceneObject().SetParent(&GetSceneObject(), true);
    body->isKinematic = false;
    const engine::Vector3 forward = GetSceneObject().WorldRotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
    body->velocity += forward * forceMultiplier;
    // The random vector is at most 1 long, so the default multiplier limits the spin to 6 radians
    // per second.
    if (auto* nut = body->GetSceneObject().GetComponent<MarajaCoconutComponent>())
        nut->Spin(InsideUnitSphere(GetRuntime().GetRandom()) * rotationForceMultiplier);
}

bool MarajaAnimationListenerComponent::ThrowFlagOn() const {
    const auto* view = GetSceneObject().GetComponent<CharacterView>();
    return view && view->AnimationFlag(throwFlag);
}

void MarajaAnimationListenerComponent::Update() {
    if (!ThrowFlagOn()) {
        // A negative time means no cycle is running, so the next time the flag comes on the
        // coconut shows at once.
        cycleTime = -1.0f;
        return;
    }
    if (cycleTime < 0.0f || cycleTime >= CYCLE_SECONDS) {
        cycleTime = 0.0f;
        released = false;
        CoconutShow();
    }
    cycleTime += GetRuntime().Time().DeltaTime();
    // The released mark limits the throw to one per cycle. One long frame can both show and
    // release: from 0, a step of 1 second already passes 0.6.
    if (!released && cycleTime >= RELEASE_SECONDS) {
        released = true;
        CoconutRelease();
    }
}

void MarajaAnimationListenerComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "coconut", coconut);
    context.ReferenceObject(fields, "handBone", handBone);
    context.Read(fields, "forceMultiplier", forceMultiplier);
    context.Read(fields, "rotationForceMultiplier", rotationForceMultiplier);
    context.Read(fields, "throwFlag", throwFlag);
}

}  // namespace canopy
