/*
 * Links the model through the base class first, then moves the object to the world position of the
 * entity's cell; without a grid entity, its area, a world or an area view, the object stays put.
 */
#include "game/views/GridEntityView.h"

#include "engine/scene/SceneObject.h"
#include "game/views/ForestView.h"
#include "game/views/WorldView.h"
#include "game/world/GridEntity.h"

namespace canopy {

void GridEntityView::LinkModel(std::shared_ptr<Entity> model) {
    JobEntityView::LinkModel(model);
    auto* entity = dynamic_cast<GridEntity*>(GetEntity());
    if (!entity || !entity->Forest()) return;
    WorldView* world = WorldView::Instance();
    ForestView* area = world ? world->FindForestView(entity->Forest()) : nullptr;
    if (area) GetSceneObject().SetWorldPosition(area->CellToWorldPosition(entity->CellPosition));
}

}  // namespace canopy
