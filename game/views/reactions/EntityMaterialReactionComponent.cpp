/*
 * Sets a renderer's material from the entity's stage. Linking and job completion both go through
 * UpdateMaterial, which replaces the pending delay, and ApplyMaterial does the work when that
 * delay ends. The link uses a delay of zero, a completed job the authored one.
 */
#include "game/views/reactions/EntityMaterialReactionComponent.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/RoutineHost.h"
#include "game/world/StaticEntity.h"

namespace canopy {

void EntityMaterialReactionComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "materialPerStage", materialPerStage);
    context.Read(fields, "delayInSeconds", delayInSeconds);
}

void EntityMaterialReactionComponent::LinkModel(std::shared_ptr<StaticEntity> entity) {
    StaticEntity* linked = entity.get();
    EntityReactionComponent::LinkModel(std::move(entity));
    if (!linked) return;
    entitySignals += linked->JobCompleteSignal.Connect([this](Job*) { UpdateMaterial(false); });
    // Looked up before the first update, since ApplyMaterial does nothing without a renderer.
    renderer = engine::Handle<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
    UpdateMaterial(true);
}

void EntityMaterialReactionComponent::OnDestroy() {
    // Ends a pending change together with the component.
    RoutineHost::Stop(delay);
    EntityReactionComponent::OnDestroy();
}

void EntityMaterialReactionComponent::UpdateMaterial(bool instant) {
    // Only the latest request may stay pending; a second completed job starts the wait anew.
    RoutineHost::Stop(delay);
    delay = engine::RoutineHandle();
    const float seconds = instant ? 0.0f : delayInSeconds;
    // The reaction may be gone by the time the delay ends.
    engine::Handle<EntityMaterialReactionComponent> self(this);
    delay = RoutineHost::Delay(seconds, [self] {
        if (EntityMaterialReactionComponent* reaction = self.Get()) reaction->ApplyMaterial();
    }, true);
}

void EntityMaterialReactionComponent::ApplyMaterial() {
    const StaticEntity* entity = GetStaticEntity();
    engine::MeshRenderer* target = renderer.Get();
    // An empty list has no material to give.
    if (!entity || !target || materialPerStage.empty()) return;
    const int last = static_cast<int>(materialPerStage.size()) - 1;
    // The stage is read when the delay ends, not when the change was requested. With three
    // materials, stage 5 gives index 2 and a negative stage gives 0.
    const int index = std::clamp(entity->StageIndex, 0, last);
    target->SetSharedMaterial(GetRuntime().Rendering().Materials().Get(materialPerStage[static_cast<std::size_t>(index)]));
}

}  // namespace canopy
