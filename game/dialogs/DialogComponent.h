#pragma once
// A dialog authored in a scene.

#include "engine/scene/Component.h"

namespace canopy {

class DialogComponent : public engine::Component {};

}  // namespace canopy
