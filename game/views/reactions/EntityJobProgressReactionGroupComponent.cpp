/*
 * Picks which member of a sequence shows as a job advances. Every update asks the members to
 * refresh their visibility; their ShouldShow comes back to the group, which turns the progress
 * into an index and compares that slot with the asking member.
 */
#include "game/views/reactions/EntityJobProgressReactionGroupComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/reactions/EntityJobProgressReactionComponent.h"
#include "game/world/Job.h"
#include "game/world/StaticEntity.h"

namespace canopy {

void EntityJobProgressReactionGroupComponent::ReadFields(const nlohmann::json& fields,
                                                         engine::SceneReadContext& context) {
    context.Read(fields, "from", from);
    context.Read(fields, "to", to);
    context.Read(fields, "randomOffsetMax", randomOffsetMax);
    context.ReferenceList(fields, "progressReactions", progressReactions);
}

void EntityJobProgressReactionGroupComponent::Awake() {
    // One draw moves both ends of the window by the same amount.
    randomOffset = GetRuntime().RandomStream("job progress reactions").Range(-randomOffsetMax, randomOffsetMax);
}

int EntityJobProgressReactionGroupComponent::IndexAt(float progress, int count) const {
    const float lo = std::max(0.0f, from + randomOffset);
    const float hi = std::min(1.0f, to + randomOffset);
    // Equal ends would divide by zero, so they give the first member.
    const float t = lo == hi ? 0.0f : std::clamp((progress - lo) / (hi - lo), 0.0f, 1.0f);
    // With a window of 0.25 to 0.75 and four members, progress 0.5 gives t = 0.5 and index 2. At
    // 0.75, t = 1 gives 4, which is clamped to 3.
    return std::clamp(static_cast<int>(std::floor(t * static_cast<float>(count))), 0, std::max(0, count - 1));
}

bool EntityJobProgressReactionGroupComponent::ShouldShow(const EntityJobProgressReactionComponent& member) const {
    const StaticEntity* entity = member.GetStaticEntity();
    if (!entity || !entity->CurrentJob || progressReactions.empty()) return false;
    const float progress = 1.0f - entity->CurrentJob->NormalizedDurationLeft();
    const int index = IndexAt(progress, static_cast<int>(progressReactions.size()));
    // A slot whose member is gone still takes its share of the window; nothing shows during it.
    return progressReactions[static_cast<std::size_t>(index)].Get() == &member;
}

void EntityJobProgressReactionGroupComponent::Update() {
    for (auto member = progressReactions.rbegin(); member != progressReactions.rend(); ++member)
        if (EntityJobProgressReactionComponent* reaction = member->Get()) reaction->UpdateVisibility(false);
}

}  // namespace canopy
