#pragma once
// The game's one interaction state machine, placed in the "Game" scene.

#include "engine/scene/Component.h"

namespace canopy {

class GameFSM : public engine::Component {
public:
    // Enters the idle state; the start-up calls it once the game is loaded.
    void Begin();
    bool HasBegun() const { return begun; }

private:
    bool begun = false;
};

}  // namespace canopy
