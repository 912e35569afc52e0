#pragma once
// Planting on an empty hole: the seed panel is shown, the camera comes down
// onto the hole (no dragging meanwhile), and a seed dropped on the hole is
// checked against the soil rules of its area, paid for (or its missing
// items offered for hard currency) and replaced by a growing tree. A tap on
// the world with the first finger leaves for the idle state.

#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"
#include "game/world/TreeType.h"

namespace canopy {

class Forest;
class GridEntity;
class HoleEntityView;

class SeedState : public AbstractState {
public:
    // How the area's pioneer tree grows, as the refusals tell it.
    enum class PioneerGrowth { None, Growing, DoneNotCollected, NoTimeLeft };

    // What decides a placement.
    struct PlacementFacts {
        bool hasForest = true;
        bool tileFertile = false;
        TreeType::SoilRequirement soil = TreeType::SoilRequirement::RequiresFertile;
        bool forestHasKind = false;
        PioneerGrowth pioneer = PioneerGrowth::None;
    };
    struct Placement {
        bool valid = false;
        std::string reasonTerm;  // empty when valid
    };
    static Placement IsValidPlacement(const PlacementFacts& facts);
    // The facts of a kind on a cell of the forest (none: no forest).
    static PlacementFacts FactsOf(const TreeType& kind, const Forest* forest, engine::Vector2Int cell);

    std::string soundpathPlantSeed;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    void OnSeedSelected(const TreeType* kind);
    void OnTap(const engine::Gesture& gesture);
    void OfferMissing(const TreeType& kind);
    void Plant(const TreeType& kind, GridEntity& hole, Forest& forest);
    void Refuse(const TreeType& kind, const Forest* forest, const std::string& reasonTerm);

    engine::Handle<HoleEntityView> holeView;
    float previousZoom = 0.0f;
    engine::GestureRecognizer::ListenerId tapListener = 0;
    engine::ConnectionGroup screenSignals;
};

}  // namespace canopy
