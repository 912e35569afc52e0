/*
 * Counts one step per placed decoration, and on starting also hands the number of decorations now
 * in the world to CatchUpTo, if there is a world.
 */
#include "game/goals/PlaceDecorationAchievement.h"

#include "game/core/EventBus.h"
#include "game/world/World.h"

namespace canopy {

void PlaceDecorationAchievement::StartListening() const {
    listening = EventBus::DecorationPlacedSignal.Connect(this, &PlaceDecorationAchievement::OnDecorationPlaced);
    if (const auto& world = World::Instance()) CatchUpTo(static_cast<long long>(world->Decorations.size()));
}

void PlaceDecorationAchievement::OnDecorationPlaced(Decoration*) const { AddProgression(1); }

}  // namespace canopy
