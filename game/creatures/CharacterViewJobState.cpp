/*
 * Takes a character to its job and switches on the job's animation flag once it is there.
 * OnActivate asks WorkingPlace for the goal and AreaPath for a way to it: points start the Walk
 * routine, no points mean a teleport, and both end in Arrive. Leaving the state stops the walk and
 * clears the moving and job flags.
 */
#include "game/creatures/CharacterViewJobState.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/AreaPath.h"
#include "game/creatures/CharacterTargetComponent.h"
#include "game/creatures/CharacterView.h"
#include "game/services/AudioMiddleware.h"
#include "game/views/EntityView.h"
#include "game/views/JobEntityView.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"

namespace canopy {
namespace {

template <class T>
T* PickRandom(const std::vector<T*>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(engine::Runtime::Current().GetRandom().Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void CharacterViewJobState::OnActivate() {
    characterView = Data.Get<CharacterView*>(0);
    Character* character = characterView ? characterView->GetCharacter() : nullptr;
    if (!character || !character->Job) return;
    job = character->Job;
    animationKey = character->Job->Type->AnimationKey;
    engine::SceneObject& object = characterView->GetSceneObject();
    if (character->Type) AudioMiddleware::PlayOneShot(character->Type->SoundpathInteraction, object.WorldPosition());
    const engine::SceneObject* place = WorkingPlace();
    // The state stays active, but with nowhere to go Arrive is not called and the job's animation
    // does not start.
    if (!place) return;
    const engine::Vector3 goal = place->WorldPosition();
    const engine::Quaternion rotation = place->WorldRotation();
    // The goal is recorded at once, not on arrival, so a view linked to the character in the
    // meantime starts at the working place.
    character->WorldPosition = goal;
    character->Rotation = rotation;
    characterView->Unparent();
    std::vector<engine::Vector3> points = AreaPath::Between(object.WorldPosition(), goal);
    if (points.empty()) {
        characterView->TeleportTo(goal, rotation, true, [this] {
            // The teleport belongs to the view and can outlast this state, whose animation must
            // not start then.
            if (IsActiveState()) Arrive();
        });
        return;
    }
    // A teleport still running would put the figure at its own goal in the middle of the walk.
    characterView->CancelTeleport();
    walk = StartRoutine(Walk(std::move(points), rotation));
}

const engine::SceneObject* CharacterViewJobState::WorkingPlace() const {
    const std::shared_ptr<Job> current = job.lock();
    JobEntity* entity = current ? current->GetJobEntity() : nullptr;
    if (!entity || !EntityView::HasView(entity)) {
        engine::Log::Warning("The job " + (current ? current->Type->Name() : std::string("None")) +
                             " has no entity view to work at; its character stays where it is.");
        return nullptr;
    }
    JobEntityView* view = EntityView::FindView(entity);
    const CharacterType* type = characterView->GetCharacter()->Type;
    std::vector<CharacterTargetComponent*> targets;
    view->GetSceneObject().GetComponentsInChildren(targets, true);
    std::vector<CharacterTargetComponent*> own;
    for (CharacterTargetComponent* target : targets)
        if (target->CharacterType() == type) own.push_back(target);
    // Later choices replace earlier ones: the view's own target, then a random target of the
    // character's type, then, for a static entity, a random one that lists the current stage. With
    // target A listing stage 1 and B listing stage 2, stage 2 gives B, while stage 3 keeps
    // whichever of the two was drawn first.
    const engine::SceneObject* place = view->CharacterJobTarget();
    if (CharacterTargetComponent* any = PickRandom(own)) place = &any->GetSceneObject();
    if (const auto* landmark = dynamic_cast<const StaticEntity*>(entity)) {
        std::vector<CharacterTargetComponent*> valid;
        for (CharacterTargetComponent* target : own)
            if (target->ValidForStageIndex(landmark->StageIndex)) valid.push_back(target);
        if (CharacterTargetComponent* staged = PickRandom(valid)) place = &staged->GetSceneObject();
    }
    return place;
}

engine::Routine CharacterViewJobState::Walk(std::vector<engine::Vector3> points, engine::Quaternion rotation) {
    engine::SceneObject& object = characterView->GetSceneObject();
    characterView->SetAnimationFlag(CharacterView::MOVE_ANIMATION_KEY, true);
    for (const engine::Vector3& point : points) {
        while (true) {
            const engine::Vector3 position = object.WorldPosition();
            const engine::Vector3 delta = point - position;
            const float distance = glm::length(delta);
            const float step = characterView->PathWalkSpeed() * GetRuntime().Time().DeltaTime();
            // A point within one step is snapped to, so the figure does not overshoot, and the
            // next point is begun in the same frame. At speed 1.2 and a frame of 0.05 seconds a
            // step is 0.06 units. A distance of 0 also ends here, which keeps the division below
            // from dividing by zero.
            if (distance <= step) {
                object.SetWorldPosition(point);
                break;
            }
            const engine::Vector3 direction = delta / distance;
            object.SetWorldPosition(position + direction * step);
            // A purely vertical move has no heading, so the figure keeps the one it has.
            if (direction.x != 0.0f || direction.z != 0.0f) object.SetWorldRotation(CharacterView::Facing(direction));
            co_await engine::NextFrame{};
        }
    }
    // The walk leaves the figure facing along its last stretch; the working place sets the final
    // direction.
    object.SetWorldRotation(rotation);
    characterView->SetAnimationFlag(CharacterView::MOVE_ANIMATION_KEY, false);
    Arrive();
}

void CharacterViewJobState::Arrive() { characterView->SetAnimationFlag(animationKey, true); }

void CharacterViewJobState::OnDeactivate() {
    // Otherwise the walk would go on moving the figure under the next state and end in Arrive.
    if (walk.IsRunning()) StopRoutine(walk);
    if (!characterView) return;
    characterView->SetAnimationFlag(CharacterView::MOVE_ANIMATION_KEY, false);
    characterView->SetAnimationFlag(animationKey, false);
}

}  // namespace canopy
