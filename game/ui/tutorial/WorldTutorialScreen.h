#pragma once
// The layer of the world's tutorial arrows, shown while the player is free
// to look around (the default state) and hidden in every other state, so
// an arrow never points past an open panel. Each arrow decides by its own
// enabler whether it is on.
//
// Nodes: "ChopPalmTreeArrow" (the first job's arrow) and "PlantPalmTreeArrow"
// (the first planting's arrow); either may be missing.

#include <string>

#include "engine/scene/Object.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class WorldTutorialScreen : public AbstractScreen<WorldTutorialScreen> {
public:
    ScreenCategory GetScreenCategory() const override { return ScreenCategory::NONE; }
    std::string GetScreenName() const override { return "WORLD_TUTORIAL"; }

    engine::SceneObject* ChopPalmTreeArrow() const { return chopPalmTreeArrow.Get(); }
    engine::SceneObject* PlantPalmTreeArrow() const { return plantPalmTreeArrow.Get(); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void OnShow() override { GetSceneObject().SetActive(true); }
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    engine::Handle<engine::SceneObject> chopPalmTreeArrow;
    engine::Handle<engine::SceneObject> plantPalmTreeArrow;
};

}  // namespace canopy
