#include "game/views/JobEntityView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/world/JobEntity.h"

namespace canopy {

JobEntity* JobEntityView::GetJobEntity() const { return dynamic_cast<JobEntity*>(GetEntity()); }

engine::SceneObject* JobEntityView::JobTarget() const {
    if (engine::SceneObject* target = jobTarget.Get()) return target;
    return &GetSceneObject();
}

engine::SceneObject* JobEntityView::CharacterJobTarget() const {
    if (engine::SceneObject* target = characterTarget.Get()) return target;
    return &GetSceneObject();
}

void JobEntityView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceObject(fields, "jobTarget", jobTarget);
    context.ReferenceObject(fields, "characterTarget", characterTarget);
}

}  // namespace canopy
