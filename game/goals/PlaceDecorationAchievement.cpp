#include "game/goals/PlaceDecorationAchievement.h"

#include "game/core/EventBus.h"
#include "game/world/World.h"

namespace canopy {

void PlaceDecorationAchievement::StartListening() const {
    EventBus::DecorationPlacedSignal.AddListener(this, &PlaceDecorationAchievement::OnDecorationPlaced);
    if (const auto& world = World::Instance()) CatchUpTo(static_cast<long long>(world->Decorations.size()));
}

void PlaceDecorationAchievement::StopListening() const {
    EventBus::DecorationPlacedSignal.RemoveListener(this, &PlaceDecorationAchievement::OnDecorationPlaced);
}

void PlaceDecorationAchievement::OnDecorationPlaced(Decoration*) const { AddProgression(1); }

}  // namespace canopy
