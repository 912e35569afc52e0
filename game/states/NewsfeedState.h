#pragma once
// The newsfeed, opened from the HUD's News button. A connection error while
// it shows becomes the connection-error alert (no main button); closing the
// alert, like closing the feed, returns to the idle state. Pressing an
// article does nothing here.

#include <string>

#include "engine/core/ConnectionGroup.h"
#include "game/states/AbstractState.h"

namespace canopy {

class NewsfeedState : public AbstractState {
protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    void OnClose();
    void OnConnectionError(const std::string& error);

    engine::ConnectionGroup listeners;
};

}  // namespace canopy
