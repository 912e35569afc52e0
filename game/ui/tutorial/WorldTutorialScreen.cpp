/*
 * Looks up the two arrow nodes by name and keeps them as handles for the accessors to return.
 */
#include "game/ui/tutorial/WorldTutorialScreen.h"

#include "engine/scene/SceneObject.h"

namespace canopy {

void WorldTutorialScreen::BindNodes(engine::UiBinder& bind) {
    chopPalmTreeArrow = engine::Handle<engine::SceneObject>(bind.Node("ChopPalmTreeArrow"));
    plantPalmTreeArrow = engine::Handle<engine::SceneObject>(bind.Node("PlantPalmTreeArrow"));
}

}  // namespace canopy
