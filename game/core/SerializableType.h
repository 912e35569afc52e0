#pragma once
// Base of every authored data asset the game defines. Saves refer to an
// asset by its guid.

#include "engine/assets/Asset.h"

namespace canopy {

class SerializableType : public engine::Asset {};

}  // namespace canopy
