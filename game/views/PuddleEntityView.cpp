#include "game/views/PuddleEntityView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/SpawnAnimationComponent.h"

namespace canopy {

void PuddleEntityView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    StaticEntityView::ReadFields(fields, context);
    context.ReferenceObject(fields, "waterComponent", waterComponent);
}

SpawnAnimationComponent* PuddleEntityView::Animation() const {
    engine::SceneObject* water = waterComponent.Get();
    return water ? water->GetComponent<SpawnAnimationComponent>() : nullptr;
}

void PuddleEntityView::FadeOutAndHide(bool instant) {
    SpawnAnimationComponent* animation = Animation();
    if (!animation) return;
    if (instant)
        animation->CompleteDespawnAnimation();
    else
        animation->PlayDespawnAnimation();
}

void PuddleEntityView::FadeIn(bool instant) {
    SpawnAnimationComponent* animation = Animation();
    if (!animation) return;
    if (instant)
        animation->CompleteSpawnAnimation(true);
    else
        animation->PlaySpawnAnimation();
}

}  // namespace canopy
