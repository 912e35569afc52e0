/*
 * Turns spawn operations into poses of one timeline clip. They all end in PlayAt, which selects
 * the clip, sets speed and position, and plays.
 */
#include "game/views/SpawnAnimationAnimationComponent.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TimelinePlayer.h"

namespace canopy {

void SpawnAnimationAnimationComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "targetAnimation", targetAnimation);
    context.Read(fields, "clip", clip);
    context.Read(fields, "resetOnDespawn", resetOnDespawn);
}

void SpawnAnimationAnimationComponent::ResetToStart() {
    // Without resetOnDespawn, a reset or despawn leaves the clip as it is.
    if (resetOnDespawn) PlayAt(0.0f, 0.0f);
}

void SpawnAnimationAnimationComponent::PlayAt(float fraction, float speed) {
    engine::TimelinePlayer* player = targetAnimation.Get();
    if (!player) return;
    if (!player->Select(clip)) {
        engine::Log::Warning("No clip '" + clip + "' on '" + player->GetSceneObject().Name() + "'");
        return;
    }
    // Speed 0 makes a pose: PlayAt(1, 0) holds the last frame even though Play is called.
    player->speed = speed;
    player->SetNormalizedTime(fraction);
    player->Play();
}

}  // namespace canopy
