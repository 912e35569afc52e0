#pragma once
// Shows and hides an object by blending its renderers' materials: a shown
// transition runs the listed shader values of copies of the show materials
// from 0 to 1 through each map's curve, a hidden one from 1 to 0, and ends
// on the show or hide materials themselves. A transition asked for again
// with the state it is already heading to keeps running.
//
// Authored fields: "duration" (seconds), "materialMaps": [{"Curve" ([[t, v],
// ...]), "Renderers" (paths), "HideMaterials", "ShowMaterials" (material
// names, one per slot), "ShaderProperties" (float property names)}].

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/views/SpawnAnimationComponent.h"
#include "game/views/SpawnCurve.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace canopy {

class SpawnMaterialAnimationComponent : public SpawnAnimationComponent {
public:
    struct MaterialMap {
        SpawnCurve Curve{std::vector<engine::Vector2>{{0.0f, 0.0f}, {1.0f, 1.0f}}};
        std::vector<engine::Handle<engine::SceneObject>> Renderers;
        std::vector<std::string> HideMaterials;
        std::vector<std::string> ShowMaterials;
        std::vector<std::string> ShaderProperties;
        std::vector<std::shared_ptr<engine::Material>> TweenMaterials;
    };

    void ResetToStart() override { Transition(false, 0.0f); }
    void PlaySpawnAnimation() override { Transition(true, duration); }
    void CompleteSpawnAnimation(bool) override { Transition(true, 0.0f); }
    void PlayDespawnAnimation() override { Transition(false, duration); }
    void CompleteDespawnAnimation() override { Transition(false, 0.0f); }

    bool IsShowing() const { return isShowing; }
    bool IsTransitioning() const { return routine.IsRunning(); }

    float duration = 0.0f;
    std::vector<MaterialMap> materialMaps;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnDestroy() override;

private:
    void Transition(bool show, float seconds);
    void Initialize();
    void ApplyFinal(bool show);
    engine::Routine Blend(float seconds, float from, float to);
    static void WriteValue(MaterialMap& map, float value);

    bool isInitialized = false;
    bool isShowing = true;
    engine::RoutineHandle routine;
};

}  // namespace canopy
