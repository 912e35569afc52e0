#pragma once
// The full-screen fade over the game.

#include "game/core/ComponentSingleton.h"

namespace canopy {

class FadeScreen : public ComponentSingleton<FadeScreen> {
public:
    // Fades in from white.
    void FadeFromWhite();
    bool HasFadedFromWhite() const { return fadedFromWhite; }

private:
    bool fadedFromWhite = false;
};

}  // namespace canopy
