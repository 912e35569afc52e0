/*
 * Turns the view's fade calls into spawn and despawn animations of the water visual, remembering
 * the last look asked for.
 */
#include "game/views/PuddleEntityView.h"

#include "engine/scene/SceneReadContext.h"
#include "game/views/ProductComponent.h"
#include "game/views/SpawnAnimationComponent.h"

namespace canopy {

void PuddleEntityView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    StaticEntityView::ReadFields(fields, context);
    context.ReferenceComponent(fields, "waterComponent", waterComponent);
}

SpawnAnimationComponent* PuddleEntityView::Animation() const {
    const WaterComponent* water = waterComponent.Get();
    return water ? water->AnimationReference() : nullptr;
}

// waterShown starts empty, so the first call plays either way; an instant call goes through even
// for the same look. Without an animation nothing is recorded, so a later call can still play.
void PuddleEntityView::ShowWater(bool show, bool instant) {
    SpawnAnimationComponent* animation = Animation();
    if (!animation || (!instant && waterShown == show)) return;
    waterShown = show;
    if (show && instant)
        animation->CompleteSpawnAnimation(true);
    else if (show)
        animation->PlaySpawnAnimation();
    else if (instant)
        animation->CompleteDespawnAnimation();
    else
        animation->PlayDespawnAnimation();
}

}  // namespace canopy
