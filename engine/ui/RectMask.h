#pragma once
// Clips everything below its object to its rectangle (scroll view viewports).

#include "engine/scene/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
