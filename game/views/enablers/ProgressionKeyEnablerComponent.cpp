/*
 * Turns authored guids into keys and shows its object as soon as one of them is set. The check
 * runs again on every key change, whichever key it was, and without a world it counts nothing as
 * set.
 */
#include "game/views/enablers/ProgressionKeyEnablerComponent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/world/World.h"

namespace canopy {

void ProgressionKeyEnablerComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    if (std::string guid; context.ReadGuid(fields, "enableOnKey", guid)) enableOnKey = ProgressionKey(guid);
    // Cleared ahead of the early return, so a second read without a list keeps no keys from the
    // first.
    anyKeys.clear();
    const nlohmann::json* list = context.Has(fields, "anyKeys") ? context.List(fields, "anyKeys", "keys") : nullptr;
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string guid;
        if (context.ReadGuidValue((*list)[i], "anyKeys[" + std::to_string(i) + "]", guid))
            anyKeys.emplace_back(guid);
    }
}

bool ProgressionKeyEnablerComponent::IsProgressionKeySet() const {
    const World* world = World::Instance().get();
    if (!world) return false;
    const Progression& progression = world->Progression;
    // The emptiness test is needed because HasKey counts an empty key as set: without it, an unset
    // enableOnKey would show the object at once.
    if (!enableOnKey.IsEmpty() && progression.HasKey(enableOnKey)) return true;
    return std::any_of(anyKeys.begin(), anyKeys.end(),
                       [&](const ProgressionKey& key) { return progression.HasKey(key); });
}

engine::ScopedConnection ProgressionKeyEnablerComponent::ListenForChanges() {
    return EventBus::ProgressionKeyChangedSignal.Connect(this, &ProgressionKeyEnablerComponent::OnProgressionKeyChanged);
}

}  // namespace canopy
