#pragma once
// Where the game hears from, when not from the main camera: the event layer
// takes this object's pose as its listener while the component is enabled
// (the last one enabled wins). A top-down game puts it on the ground under
// the camera, so sounds fade by their distance from what the player looks at.

#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
