/*
 * Latches a flag that, once set, is not cleared here.
 */
#include "game/ui/FadeScreen.h"

namespace canopy {

void FadeScreen::FadeFromWhite() { fadedFromWhite = true; }

}  // namespace canopy
