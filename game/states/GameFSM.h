#pragma once
// The game's one interaction state machine, placed in the "Game" scene.

#include "engine/scene/Object.h"
#include "game/states/AbstractFSM.h"

namespace canopy {

class GameFSM : public AbstractFSM {
public:
    // The machine of the loaded scenes, cached; none when they hold none.
    static GameFSM* Instance();

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    // Enters the idle state; the start-up calls it once the game is loaded.
    void Begin();
    bool HasBegun() const { return CurrentState() != nullptr; }

private:
    static inline engine::Handle<GameFSM> instance;
};

}  // namespace canopy
