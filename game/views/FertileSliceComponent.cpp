/*
 * Maps the fertility of three neighbours to one look and activates the visual that belongs to it.
 * The numeric values of Look tie the steps together: they index the visuals, the authored field
 * names and the comparison in UpdateVisual.
 */
#include "game/views/FertileSliceComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

FertileSliceComponent::Look FertileSliceComponent::LookFor(bool hasLeft, bool hasRight, bool hasBridge) {
    // The neighbour across the edge decides first: without it, two fertile side neighbours still
    // give Empty.
    if (!hasBridge) return Look::Empty;
    if (hasLeft && hasRight) return Look::Full;
    if (hasLeft) return Look::HalfLeft;
    if (hasRight) return Look::HalfRight;
    return Look::Solo;
}

void FertileSliceComponent::UpdateVisual(bool hasLeft, bool hasRight, bool hasBridge) {
    active = LookFor(hasLeft, hasRight, hasBridge);
    for (std::size_t look = 0; look < LOOK_COUNT; ++look)
        if (engine::SceneObject* visual = visuals[look].Get()) visual->SetActive(look == static_cast<std::size_t>(active));
}

engine::SceneObject* FertileSliceComponent::Visual(Look look) const {
    const auto index = static_cast<std::size_t>(look);
    return index < LOOK_COUNT ? visuals[index].Get() : nullptr;
}

void FertileSliceComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    // Must keep the order of Look: entry 2, "halfLeftVisual", fills the slot that HalfLeft (2)
    // reads.
    static constexpr const char* NAMES[LOOK_COUNT] = {"emptyVisual", "soloVisual", "halfLeftVisual", "halfRightVisual",
                                                      "fullVisual"};
    for (std::size_t look = 0; look < LOOK_COUNT; ++look) context.ReferenceObject(fields, NAMES[look], visuals[look]);
}

}  // namespace canopy
