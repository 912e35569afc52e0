/*
 * Derives the fruit's scale from the time left on the tree's current job, afresh on setup, on
 * enabling and on each update, so no progress is stored here.
 */
#include "game/views/GrowingFruitComponent.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/Job.h"
#include "game/world/TreeEntity.h"

namespace canopy {

void GrowingFruitComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "minScale", minScale);
}

void GrowingFruitComponent::Setup(const TreeEntity* grownOn) {
    tree = grownOn;
    Refresh();
}

void GrowingFruitComponent::Refresh() {
    const Job* job = tree ? tree->CurrentJob.get() : nullptr;
    // Without a running fruit job the last scale is kept, not reset.
    if (!job || !dynamic_cast<const GrowFruitJobType*>(job->Type) || job->DurationLeft <= 0.0f) return;
    // At least 1, so the division below cannot be by zero.
    const float duration = static_cast<float>(std::max(1, job->Type->Duration()));
    // With a duration of 10, 2.5 left and minScale 0.6, t is 0.75 and the scale 0.9.
    const float t = std::clamp(1.0f - job->DurationLeft / duration, 0.0f, 1.0f);
    GetSceneObject().localScale = engine::Vector3(minScale + (1.0f - minScale) * t);
}

}  // namespace canopy
