#pragma once
// Keeps the ordered children of its object sorted by priority: every frame
// the highest priority becomes the first sibling, so in a layout it comes
// first. Ordered children register themselves while they are enabled.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class OrderedSceneObject;

class SceneObjectOrderer : public engine::Component {
public:
    // Registration order; sorted by priority, highest first, once a frame.
    const std::vector<engine::Handle<OrderedSceneObject>>& Children() const { return children; }

    // Adding twice or removing an unknown child changes nothing.
    void Add(OrderedSceneObject& child);
    void Remove(const OrderedSceneObject& child);

    // Sorts Children (equal priorities keep their order) and gives each its
    // sibling index: 0 for the highest priority.
    void Order();

protected:
    void Update() override;

private:
    std::vector<engine::Handle<OrderedSceneObject>> children;
};

}  // namespace canopy
