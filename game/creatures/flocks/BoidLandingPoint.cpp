/*
 * Gives a perch's current world pose and registers it for searching. The pose is read from the
 * scene object on each call, so it follows an object that moves.
 */
#include "game/creatures/flocks/BoidLandingPoint.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/creatures/flocks/FlockGridManager.h"

namespace canopy {

engine::Vector3 BoidLandingPoint::Position() const { return GetSceneObject().WorldPosition(); }

engine::Vector3 BoidLandingPoint::Forward() const {
    return GetSceneObject().WorldRotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
}

engine::Vector3 BoidLandingPoint::Up() const {
    return GetSceneObject().WorldRotation() * engine::Vector3(0.0f, 1.0f, 0.0f);
}

void BoidLandingPoint::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "IsAtGroundLevel", IsAtGroundLevel);
}

void BoidLandingPoint::OnEnable() {
    // Without a manager the perch stays unregistered until it is enabled again.
    if (!FlockGridManager::Exists()) {
        engine::Log::Warning("OnEnable Warning: FlockGridManager not found");
        return;
    }
    FlockGridManager::Instance()->LandingPoints().Add(this);
}

void BoidLandingPoint::OnDisable() {
    // The grid was given this raw pointer, so it has to be taken out again; at shutdown the
    // manager may already be gone.
    if (FlockGridManager::Exists()) FlockGridManager::Instance()->LandingPoints().Remove(this);
}

}  // namespace canopy
