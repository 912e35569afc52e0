#pragma once
// The root of one area scene. The eco point and the fog covers find their
// area through it: it gathers the area's set dressings and forest views when
// created, relays every fertility update of its forests as its own
// FertilityUpdatedSignal, and counts the area's tiles and fertile tiles.

#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"

namespace canopy {

class ForestView;
class SetDressingComponent;

class AreaComponent : public engine::Component {
public:
    // Dispatched whenever the fertility of any of the area's forests is
    // updated (and by the debug options).
    Signal<> FertilityUpdatedSignal;

    // Every set dressing under the area, inactive ones included; a piece
    // destroyed since reads as null.
    std::vector<engine::Handle<SetDressingComponent>> SetDressings;

    // The active forest views gathered when created that still exist.
    std::vector<ForestView*> ForestViews() const;
    // The tiles of every forest's graph.
    int TotalTiles() const;
    // Every fertile tile of the area's forests, accessible or not.
    int FertileTilesCount() const;

    // Starts relaying the forests' fertility updates; the game's start-up
    // signal calls it once the forests are linked.
    void ListenToForests();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Handle<ForestView>> forestViews;
    engine::ScopedConnection gameInitialized;
    // The forests' fertility listeners, dropped with the component.
    engine::ConnectionGroup fertilityRelays;
};

}  // namespace canopy
