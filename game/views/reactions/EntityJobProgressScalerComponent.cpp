/*
 * Sets the object's local scale from the job's progress, on enabling and again at each update.
 */
#include "game/views/reactions/EntityJobProgressScalerComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

void EntityJobProgressScalerComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "scaleStart", scaleStart);
    context.Read(fields, "scaleEnd", scaleEnd);
}

void EntityJobProgressScalerComponent::Rescale() {
    float progress = 0.0f;
    // Halfway through a job, scales of 1 and 3 give 2.
    if (JobProgress(GetStaticEntity(), progress)) GetSceneObject().localScale = glm::mix(scaleStart, scaleEnd, progress);
}

}  // namespace canopy
