#pragma once
// One named look of a widget: the animated widgets shown and the objects
// active in it.

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class AnimatedWidget;

struct VisualState {
    std::string stateId;
    std::vector<engine::Handle<AnimatedWidget>> visibleWidgets;
    std::vector<engine::Handle<engine::SceneObject>> visibleObjects;

    const std::string& StateId() const { return stateId; }
};

}  // namespace canopy
