#pragma once
// The view of an entity on a hex cell. Views authored in the area scenes
// only serve to build a new game's model; the start-up replaces them with
// views made from the entity types' templates.

#include "game/views/JobEntityView.h"

namespace canopy {

class GridEntityView : public JobEntityView {
public:
    // Also places the view on its cell of its area's grid.
    void LinkModel(std::shared_ptr<Entity> entity) override;
};

}  // namespace canopy
