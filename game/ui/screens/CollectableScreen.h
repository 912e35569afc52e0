#pragma once
// Reward pickups flying into the HUD: each collected pickup gets an icon at
// its world point that flies to the experience bar, the inventory counters
// or the hard-currency counter, which count up when it arrives. Pickups are
// collected by the flows in the same moment they are made, so the icon is
// made at collection.

#include <string>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class Collectable;

class CollectableScreen : public AbstractScreen<CollectableScreen> {
public:
    // authored: played when a pickup appears (the hard currency appears silently)
    std::string soundpathCollectableAppear;

    std::string GetScreenName() const override { return "NONE"; }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override {}
    void OnHide() override {}

private:
    void OnCollected(Collectable* pickup);
    engine::SceneObject* MakeIcon(const Collectable& pickup);

    engine::Handle<engine::SceneObject> iconTemplate;
    engine::ScopedConnection collected;
};

}  // namespace canopy
