#include "game/views/TreeEntityView.h"

#include "game/world/TreeEntity.h"

namespace canopy {

TreeEntity* TreeEntityView::Tree() const { return dynamic_cast<TreeEntity*>(GetEntity()); }

}  // namespace canopy
