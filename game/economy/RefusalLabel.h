#pragma once
// The floating label the model shows where it refuses something in the world
// (a full inventory, say). The label screen fills it in when the interface's
// types are registered: true once it showed the label with the negative
// sound, false without a screen.

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace canopy {

struct RefusalLabel {
    static inline std::function<bool(const std::string& text, const engine::Vector3& worldPosition)> Show;
};

}  // namespace canopy
