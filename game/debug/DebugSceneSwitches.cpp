#include "game/debug/DebugSceneSwitches.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/BaseAnimalBehaviourView.h"
#include "game/views/EcoBridgeComponent.h"
#include "game/views/WorldView.h"
#include "game/views/fog/FogView.h"

namespace canopy {
namespace {

void FlipRenderer(engine::Component* component) {
    if (!component) return;
    if (auto* renderer = component->GetSceneObject().GetComponentInChildren<engine::MeshRenderer>(true))
        renderer->SetEnabled(!renderer->IsEnabled());
}

}  // namespace

void DebugSceneSwitches::ShowAllAnimalTypeViews(bool shown) {
    for (BaseAnimalBehaviourView* group : engine::Runtime::Current().FindObjectsOfType<BaseAnimalBehaviourView>(true))
        group->GetSceneObject().SetActive(shown);
}

void DebugSceneSwitches::ToggleWaterPlane() {
    if (!WorldView::Exists()) return;
    if (engine::SceneObject* water = WorldView::Instance()->WaterPlane()) water->SetActive(!water->ActiveSelf());
}

void DebugSceneSwitches::ToggleFog() {
    for (FogView* fog : engine::Runtime::Current().FindObjectsOfType<FogView>(true)) FlipRenderer(fog);
}

void DebugSceneSwitches::ToggleEcoBridges() {
    for (EcoBridgeComponent* bridge : engine::Runtime::Current().FindObjectsOfType<EcoBridgeComponent>(true))
        FlipRenderer(bridge);
}

void DebugSceneSwitches::KillMaterials(const std::string& nameContains) {
    for (engine::MeshRenderer* renderer : engine::Runtime::Current().FindObjectsOfType<engine::MeshRenderer>(true)) {
        if (nameContains.empty() || renderer->DrawnMaterial().Name().find(nameContains) != std::string::npos)
            renderer->SetSharedMaterial(nullptr);
    }
}

void DebugSceneSwitches::SetQuality(int level) { engine::Runtime::Current().SetQualityLevel(level); }

}  // namespace canopy
