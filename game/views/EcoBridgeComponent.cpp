/*
 * Switches its own scene object on or off by re-reading the listed eco points at each signal, over
 * connections held from Awake to OnDestroy, so hiding the bridge does not drop them.
 */
#include "game/views/EcoBridgeComponent.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/views/EcoPointView.h"
#include "game/world/StaticEntity.h"

namespace canopy {

void EcoBridgeComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceList(fields, "ecoPoints", ecoPoints);
}

void EcoBridgeComponent::Awake() {
    listeners += EventBus::GameInitializedSignal.Connect(this, &EcoBridgeComponent::Refresh);
    for (const auto& handle : ecoPoints)
        if (EcoPointView* point = handle.Get()) listeners += point->OnGreenSignal.Connect(this, &EcoBridgeComponent::Refresh);
}

void EcoBridgeComponent::OnDestroy() { listeners.Reset(); }

bool EcoBridgeComponent::AnyUnfinished() const {
    return std::any_of(ecoPoints.begin(), ecoPoints.end(), [](const engine::Handle<EcoPointView>& handle) {
        const EcoPointView* point = handle.Get();
        const StaticEntity* entity = point ? point->GetStaticEntity() : nullptr;
        // Handles that resolve to nothing are skipped; with two used points and a third without an
        // entity the result is true.
        return point && (!entity || !entity->IsUsed);
    });
}

void EcoBridgeComponent::Refresh() { GetSceneObject().SetActive(AnyUnfinished()); }

}  // namespace canopy
