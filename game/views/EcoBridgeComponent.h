#pragma once
// Scenery that stands while any of its eco points is unfinished (one
// without an entity, or whose entity is not used yet) and goes once all of
// them are. Evaluated when the game is initialized and whenever one of its
// eco points turns green. With no eco points it is hidden.
//
// Authored fields: "ecoPoints" (paths of objects with an EcoPointView).

#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class EcoPointView;

class EcoBridgeComponent : public engine::Component {
public:
    std::vector<engine::Handle<EcoPointView>> ecoPoints;

    // Whether the bridge stands for the eco points' state now.
    bool AnyUnfinished() const;
    void Refresh();

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ConnectionGroup listeners;
};

}  // namespace canopy
