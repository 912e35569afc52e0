/*
 * Builds the small world that the wandering tests share. The constructor lays the mesh, places the
 * box and fills in the filter and settings; Make then hands those to each agent. Tests adjust
 * settings or filter before calling Make, and use OnTheGround with the same filter to judge
 * positions.
 */
#pragma once
// A 4 x 4 square of ground on a navigation surface, one box over part of
// it, and wandering agents made on it with the given settings.

#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/flocks/BoidBoxCollider.h"
#include "game/creatures/wandering/RndNavmeshBehaviourSettings.h"
#include "support/TestRuntime.h"

namespace wandering_testing {

constexpr int GROUND = 2;

// Two triangles share the diagonal from a to c and are wound alike, so both face up along +y.
inline engine::NavGeometry Square() {
    engine::NavGeometry geometry;
    const engine::Vector3 a(0, 0, 0), b(4, 0, 0), c(4, 0, 4), d(0, 0, 4);
    geometry.Add(a, d, c, GROUND);
    geometry.Add(a, c, b, GROUND);
    return geometry;
}

struct WanderingFixture {
    WanderingFixture() {
        t.runtime->Scenes().CreateScene("Main");
        engine::SceneObject::Create("Ground")->AddComponent<engine::NavMeshSurface>()->SetMesh(engine::NavMesh::Build(Square(), {}));
        engine::SceneObject* boxObject = engine::SceneObject::Create("Box");
        boxObject->SetWorldPosition(engine::Vector3(2.0f, 0.0f, 2.0f));
        box = boxObject->AddComponent<canopy::BoidBoxCollider>();
        box->isManaged = false;
        box->Size = engine::Vector3(2.0f, 1.0f, 2.0f);
        filter.areaMask = engine::NavAreas::MaskOf(GROUND);
        // An equal minimum and maximum leave nothing to chance: a rest lasts 0.5 s.
        settings.IdleDurationMin = settings.IdleDurationMax = 0.5f;
    }

    // The object is switched off before the component is added, so Configure comes before the
    // agent starts. The caller switches it on; passing false for configure leaves the setting up
    // to the caller too.
    template <class T> T* Make(const engine::Vector3& position, bool configure = true) {
        engine::SceneObject* object = engine::SceneObject::Create("Agent");
        object->SetActive(false);
        object->SetWorldPosition(position);
        T* agent = object->AddComponent<T>();
        if (configure) agent->Configure(&settings, filter, {box});
        return agent;
    }

    // True when a mesh point in the filter's areas lies within 0.02 of the position.
    bool OnTheGround(const engine::Vector3& position) const {
        return engine::NavMeshSurface::SamplePosition(*t.runtime, position, 0.02f, filter).has_value();
    }

    testing_support::TestRuntime t;
    // Borrowed: the box belongs to its scene object.
    canopy::BoidBoxCollider* box = nullptr;
    canopy::RndNavmeshBehaviourSettings settings;
    engine::NavQueryFilter filter;
};

}  // namespace wandering_testing
