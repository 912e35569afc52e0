/*
 * Mirrors the green state of a forest, reached through a parent view, onto its own object. Linking
 * is tried in Awake, again on subscribing and once more when the game is initialized, because the
 * view may have no forest at first. Until one is found the condition gives none, which leaves the
 * object untouched.
 */
#include "game/views/enablers/ForestFertilityEnablerComponent.h"

#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/views/ForestView.h"
#include "game/world/Forest.h"

namespace canopy {

void ForestFertilityEnablerComponent::Awake() {
    LinkForest();
    Refresh();
}

std::optional<bool> ForestFertilityEnablerComponent::WantsActive() const {
    const ForestView* view = forestView.Get();
    if (!view || !view->Forest()) return std::nullopt;
    return view->Forest()->IsGreen();
}

engine::ScopedConnection ForestFertilityEnablerComponent::ListenForChanges() {
    LinkForest();
    return EventBus::GameInitializedSignal.Connect([this] {
        LinkForest();
        Refresh();
    });
}

void ForestFertilityEnablerComponent::LinkForest() {
    forestView = engine::Handle<ForestView>(GetComponentInParent<ForestView>(true));
    const ForestView* view = forestView.Get();
    if (!view || !view->Forest()) {
        // Ends listening to a formerly linked forest when this attempt finds none.
        greenChanges.Reset();
        return;
    }
    greenChanges = view->Forest()->GreenStateChangedSignal.Connect([this] { Refresh(); });
}

}  // namespace canopy
