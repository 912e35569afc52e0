#pragma once
// A group of wandering agents of class T: copies of a template agent placed
// on the navigation mesh inside the group's boxes. The group owns the
// copies and destroys them.
//
// Authored fields (besides the base's): "templateBehaviour" (path of the T
// copied; default: the first T below the group), "settings" (guid of the
// RndNavmeshBehaviourSettings), "navMeshSettingsIndex" (the agent type, 1),
// "navMeshLayerName" (the area walked, "VerticalWalls"),
// "navMeshSampleDistance" (1), "particleOffsetY" (0.1), "boidCountMin" (12),
// "boidCountMax" (16, excluded). The boxes are the BoidBoxColliders below.

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/creatures/BaseAnimalBehaviourView.h"
#include "game/creatures/flocks/BoidBoxCollider.h"
#include "game/creatures/wandering/RndNavmeshBehaviourSettings.h"
#include "game/creatures/wandering/WanderingPlacement.h"

namespace canopy {

template <class T> class BaseRndNavmeshBehaviourView : public BaseAnimalBehaviourView {
public:
    static constexpr int SPAWN_ATTEMPTS = 100;

    int navMeshSettingsIndex = 1;
    std::string navMeshLayerName = "VerticalWalls";
    float navMeshSampleDistance = 1.0f;
    float particleOffsetY = 0.1f;
    int boidCountMin = 12;
    int boidCountMax = 16;

    int Count() const { return count; }
    const std::vector<engine::Handle<T>>& SpawnedAgents() const { return spawnedAgents; }
    const engine::NavQueryFilter& Filter() const { return filter; }

    // A new agent on the mesh, or none after the given tries (reported).
    T* SpawnAgent(int attempts) {
        T* original = templateBehaviour.Get();
        const auto spot = original ? WanderingPlacement::FindSpot(GetRuntime(), bounds, navMeshSampleDistance, filter, attempts) : std::nullopt;
        if (!spot) {
            engine::Log::Info("Failed to spawn an agent onto the navmesh... (" + GetSceneObject().Name() + ")");
            return nullptr;
        }
        T* agent = Copy(*original);
        if (!agent) return nullptr;
        engine::SceneObject& object = agent->GetSceneObject();
        WanderingPlacement::Place(object, spot->hit, particleOffsetY, Random());
        agent->Configure(Settings(), filter, bounds);
        object.SetActive(true);
        spawnedAgents.emplace_back(agent);
        agent->MoveToNextLocation();
        return agent;
    }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override {
        BaseAnimalBehaviourView::ReadFields(fields, context);
        context.ReferenceComponent(fields, "templateBehaviour", templateBehaviour);
        context.Read(fields, "navMeshSettingsIndex", navMeshSettingsIndex);
        context.Read(fields, "navMeshLayerName", navMeshLayerName);
        context.Read(fields, "navMeshSampleDistance", navMeshSampleDistance);
        context.Read(fields, "particleOffsetY", particleOffsetY);
        context.Read(fields, "boidCountMin", boidCountMin);
        context.Read(fields, "boidCountMax", boidCountMax);
        std::string guid;
        if (!context.ReadGuid(fields, "settings", guid) || guid.empty()) return;
        settings = GetRuntime().Assets().template FindByGuid<RndNavmeshBehaviourSettings>(guid);
        if (!settings) context.Error("settings", "no wandering settings with guid '" + guid + "'");
    }

    void SetSettings(const RndNavmeshBehaviourSettings* value) { settings = value; }

protected:
    // The creation hook.
    void Awake() override {
        GetSceneObject().GetComponentsInChildren(bounds, true);
        if (bounds.empty()) engine::Log::Error("The wandering group " + GetSceneObject().Name() + " has no box to stay in");
        for (BoidBoxCollider* box : bounds) box->CacheData();
        count = std::max(0, Random().Range(boidCountMin, boidCountMax));
        if (!templateBehaviour) templateBehaviour = GetSceneObject().template GetComponentInChildren<T>(true);
        if (T* original = templateBehaviour.Get()) original->GetSceneObject().SetActive(false);
        filter = WanderingPlacement::FilterOf(navMeshSettingsIndex, navMeshLayerName, GetSceneObject().Name());
    }

    void OnDestroy() override { DestroyAgents(); }

    void DestroyAgents() {
        for (const engine::Handle<T>& agent : spawnedAgents)
            if (T* alive = agent.Get()) engine::SceneObject::Destroy(&alive->GetSceneObject());
        spawnedAgents.clear();
    }

    const RndNavmeshBehaviourSettings* Settings() const {
        static const RndNavmeshBehaviourSettings defaults;
        return settings ? settings : &defaults;
    }
    engine::Random& Random() const { return GetRuntime().RandomStream("wanderers"); }

    std::vector<engine::Handle<T>> spawnedAgents;
    std::vector<BoidBoxCollider*> bounds;
    engine::NavQueryFilter filter;
    int count = 0;

private:
    // Made inactive under the template's parent: its creation hook waits for the group's hand-over.
    T* Copy(const T& original) {
        engine::SceneObject& source = original.GetSceneObject();
        engine::SceneObject* holder = engine::SceneObject::Create("Spawning", &GetSceneObject());
        holder->SetActive(false);
        engine::SceneObject* copy = GetRuntime().Scenes().Clone(source, holder);
        T* agent = copy ? copy->template GetComponent<T>() : nullptr;
        if (copy) {
            copy->SetActive(false);
            copy->SetParent(source.Parent());
        }
        engine::SceneObject::Destroy(holder);
        return agent;
    }

    engine::Handle<T> templateBehaviour;
    const RndNavmeshBehaviourSettings* settings = nullptr;
};

}  // namespace canopy
