#pragma once
// The view of a puddle: shown and hidden by the spawn animation of its
// water visual instead of the fade; its object, collider and hidden flag
// stay as they are. A play that asks for the look already shown is
// dropped: a used puddle is asked to hide again every frame, and its
// animation should run once.
//
// Authored field: "waterComponent" (path of the object with the water
// visual's WaterComponent).

#include <optional>

#include "engine/scene/Object.h"
#include "game/views/StaticEntityView.h"

namespace canopy {

class SpawnAnimationComponent;
class WaterComponent;

class PuddleEntityView : public StaticEntityView {
public:
    engine::Handle<WaterComponent> waterComponent;

    void FadeOutAndHide(bool instant) override { ShowWater(false, instant); }
    void FadeIn(bool instant) override { ShowWater(true, instant); }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    SpawnAnimationComponent* Animation() const;
    void ShowWater(bool show, bool instant);

    std::optional<bool> waterShown;
};

}  // namespace canopy
