/*
 * Builds a small running world around a test runtime and hands out its pieces as plain members.
 * The constructor makes the manager and the box, then runs one frame so that they are awake before
 * a test uses them. The scene and component pointers are borrowed from the runtime.
 */
#pragma once
// A small flock world for the kinds' tests: the grid manager, one box of
// bounds around the origin and perches placed by the test, with a seeded
// random stream.

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/flocks/BaseBoid.h"
#include "game/creatures/flocks/BoidBoxCollider.h"
#include "game/creatures/flocks/BoidLandingPoint.h"
#include "game/creatures/flocks/FlockGrid.h"
#include "game/creatures/flocks/FlockGridManager.h"
#include "support/GameTestRuntime.h"

namespace testing_support {

struct FlockKindScene {
    explicit FlockKindScene(engine::Vector3 boxSize = {40.0f, 20.0f, 40.0f}) {
        scene = &t.runtime->Scenes().CreateScene("World");
        manager = engine::SceneObject::CreateIn(*scene, "Flocks")->AddComponent<canopy::FlockGridManager>();
        engine::SceneObject* boxObject = engine::SceneObject::CreateIn(*scene, "Box");
        box = boxObject->AddComponent<canopy::BoidBoxCollider>();
        box->Size = boxSize;
        t.Frames(1);
        bounds.push_back(box);
    }

    // Runs no frame of its own; a test that needs one must ask for it.
    canopy::BoidLandingPoint* AddPerch(engine::Vector3 at, bool atGroundLevel = true) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(*scene, "Perch");
        object->SetWorldPosition(at);
        auto* perch = object->AddComponent<canopy::BoidLandingPoint>();
        perch->IsAtGroundLevel = atGroundLevel;
        return perch;
    }

    // Declared first so that the runtime exists before the constructor body uses it and is
    // destroyed last.
    GameTestRuntime t;
    engine::Scene* scene = nullptr;
    canopy::FlockGridManager* manager = nullptr;
    canopy::BoidBoxCollider* box = nullptr;
    std::vector<canopy::BoidBoxCollider*> bounds;
    // A free-standing grid with cells of 5 units; the constructor doesn't register it with the
    // manager.
    canopy::FlockGrid<canopy::BaseBoid> grid{5.0f};
    engine::Random random{7};
};

}  // namespace testing_support
