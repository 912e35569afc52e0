#include "game/views/JobEntityView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/ViewFields.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"

namespace canopy {

JobEntity* JobEntityView::GetJobEntity() const { return dynamic_cast<JobEntity*>(GetEntity()); }

engine::SceneObject* JobEntityView::JobTarget() const {
    engine::SceneObject* target = jobTarget.Get();
    if (!target) return &GetSceneObject();
    if (const auto* entity = dynamic_cast<const StaticEntity*>(GetEntity())) {
        const int index = std::min(static_cast<int>(additionalJobTargets.size()), entity->StageIndex) - 1;
        if (index >= 0) {
            if (engine::SceneObject* additional = additionalJobTargets[static_cast<std::size_t>(index)].Get())
                return additional;
        }
    }
    return target;
}

engine::SceneObject* JobEntityView::CharacterJobTarget() const {
    if (engine::SceneObject* target = characterTarget.Get()) return target;
    return &GetSceneObject();
}

bool JobEntityView::ShowJobAvailableIcon() const {
    const JobEntity* entity = GetJobEntity();
    if (!entity || entity->CurrentJob || !entity->HasJobAvailable()) return false;
    const JobType* available = entity->AvailableJob();
    return available && available->ShowJobAvailableIcon && IsOutOfFog && IsInteractable() && !IsLocked();
}

void JobEntityView::Awake() { boxCollider = engine::Handle<engine::BoxCollider>(GetComponent<engine::BoxCollider>()); }

void JobEntityView::OnClickerComponentClicked() {
    if (AcceptsTap()) EntityView::OnClickerComponentClicked();
}

void JobEntityView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    EntityView::ReadFields(fields, context);
    context.ReferenceObject(fields, "jobTarget", jobTarget);
    context.ReferenceObject(fields, "characterTarget", characterTarget);
    ViewFields::ReadObjects(fields, "additionalJobTargets", additionalJobTargets, context);
    ViewFields::Read(fields, "BouncingWorldIcon", BouncingWorldIcon);
}

}  // namespace canopy
