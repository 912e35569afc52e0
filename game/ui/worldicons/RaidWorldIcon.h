#pragma once
// The offer of an unlocked raid that has not started, over the raid's icon
// target. Named "RaidIcon_<raid object>" so a script can press it.
//
// Nodes: "WithIcon" (hidden) and "WithoutIcon" (shown). Field:
// "worldIconType" (its kind; Raid by default).

#include "engine/scene/Object.h"
#include "game/ui/lists/AnimatedButtonContainerItem.h"
#include "game/ui/worldicons/IWorldIcon.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class RaidView;

class RaidWorldIcon : public AnimatedButtonContainerItem<RaidView*>, public IWorldIcon {
public:
    WorldIconType worldIconType = WorldIconType::Raid;

    void OnSetup(RaidView* const& view) override;
    void OnDispose() override {}

    WorldIconType GetWorldIconType() const override { return worldIconType; }
    engine::SceneObject& IconObject() override { return GetSceneObject(); }
    engine::Vector3 GetTargetPosition() const override;
    void UpdateIconVisibility(WorldIconType visibleIconTypes) override;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void LateUpdate() override;
};

}  // namespace canopy
