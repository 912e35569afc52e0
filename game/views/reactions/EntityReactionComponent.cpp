/*
 * Common base for parts that follow an entity's state. LinkModel stores the entity, gathers the
 * animations this reaction owns and sets them at once; afterwards derived classes call
 * UpdateVisibility, which asks their ShouldShow and plays the matching animation.
 */
#include "game/views/reactions/EntityReactionComponent.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/views/SpawnAnimationComponent.h"
#include "game/world/Job.h"
#include "game/world/StaticEntity.h"

namespace canopy {

void EntityReactionComponent::LinkModel(std::shared_ptr<StaticEntity> linked) {
    // Clears the former entity's signals. An override must connect its own after calling this
    // method, or they would be dropped here.
    entitySignals.Reset();
    entity = std::move(linked);
    std::vector<SpawnAnimationComponent*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    animationComponents.clear();
    for (SpawnAnimationComponent* animation : found)
        if (animation->GetComponentInParent<EntityReactionComponent>(true) == this)
            animationComponents.emplace_back(animation);
    UpdateVisibility(true);
}

std::vector<SpawnAnimationComponent*> EntityReactionComponent::Animations() const {
    std::vector<SpawnAnimationComponent*> result;
    // Animations destroyed since the link are left out.
    for (const auto& handle : animationComponents)
        if (SpawnAnimationComponent* animation = handle.Get()) result.push_back(animation);
    return result;
}

void EntityReactionComponent::UpdateVisibility(bool instant) {
    // Without an entity the animations keep their present state.
    if (!entity) return;
    const bool show = ShouldShow();
    for (SpawnAnimationComponent* animation : Animations()) {
        if (show && instant)
            animation->CompleteSpawnAnimation(true);
        else if (show)
            animation->PlaySpawnAnimation();
        else if (instant)
            animation->CompleteDespawnAnimation();
        else
            animation->PlayDespawnAnimation();
    }
}

bool EntityReactionComponent::JobProgress(const StaticEntity* linked, float& progress) {
    if (!linked || !linked->CurrentJob) return false;
    // A quarter of the duration left gives 0.75. Without a job, progress is left untouched and the
    // result is false.
    progress = std::clamp(1.0f - linked->CurrentJob->NormalizedDurationLeft(), 0.0f, 1.0f);
    return true;
}

}  // namespace canopy
