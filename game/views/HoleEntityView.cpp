#include "game/views/HoleEntityView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/services/Audio.h"
#include "game/views/SpawnAnimationComponent.h"
#include "game/world/HoleEntity.h"
#include "game/world/HoleEntityType.h"

namespace canopy {

void HoleEntityView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    GridEntityView::ReadFields(fields, context);
    context.ReferenceObject(fields, "animationComponent", animationComponent);
}

void HoleEntityView::LinkModel(std::shared_ptr<Entity> entity) {
    GridEntityView::LinkModel(std::move(entity));
    engine::SceneObject* object = animationComponent.Get();
    if (auto* animation = object ? object->GetComponent<SpawnAnimationComponent>() : nullptr)
        animation->PlaySpawnAnimation();
}

void HoleEntityView::OnClicked() {
    EventBus::HoleEntityClickedSignal.Dispatch(this);
    const Entity* entity = GetEntity();
    const auto* type = entity ? dynamic_cast<const HoleEntityType*>(entity->EntityType) : nullptr;
    if (type && !type->SoundpathHoleClicked.empty())
        Audio::PlayOneShot(type->SoundpathHoleClicked, GetSceneObject().WorldPosition());
}

}  // namespace canopy
