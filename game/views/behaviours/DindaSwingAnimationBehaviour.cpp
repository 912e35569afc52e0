/*
 * Drives a legacy animation that sits above the animator: the handle is filled on first need and
 * then reused by later entries and exits.
 */
#include "game/views/behaviours/DindaSwingAnimationBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/scene/SceneObject.h"

namespace canopy {

void DindaSwingAnimationBehaviour::FindAnimation(engine::Animator& animator) {
    engine::SceneObject* parent = animator.GetSceneObject().Parent();
    // The search begins at the parent, so an animation on the animator's own object is not
    // considered.
    if (parent) animation = engine::Handle<engine::LegacyAnimation>(parent->GetComponentInParent<engine::LegacyAnimation>(true));
}

void DindaSwingAnimationBehaviour::OnStateEnter(engine::Animator& animator) {
    if (!animation.Get()) {
        FindAnimation(animator);
        // Recorded before Play and only while the handle was empty, so a later entry cannot store
        // a rotation from mid-swing.
        if (engine::LegacyAnimation* found = animation.Get()) startingRotation = found->GetSceneObject().localRotation;
    }
    if (engine::LegacyAnimation* player = animation.Get()) player->Play();
}

void DindaSwingAnimationBehaviour::OnStateExit(engine::Animator& animator) {
    if (!animation.Get()) FindAnimation(animator);
    engine::LegacyAnimation* player = animation.Get();
    if (!player) return;
    player->Stop();
    player->GetSceneObject().localRotation = startingRotation;
}

}  // namespace canopy
