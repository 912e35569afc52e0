#pragma once
// The small state machine of one character view, independent of the game's
// interaction machine: its states are components of the character's object
// and move its transform. Parameter 0 of every transition is the view.

#include "game/states/AbstractFSM.h"

namespace canopy {

class CharacterViewFSM : public AbstractFSM {};

}  // namespace canopy
