/*
 * Answers the model's questions about an entity by looking up its view at each call, so the model
 * needs no view class. Without a view the lookups give null, but IsDiscovered gives true.
 */
#include "game/views/ViewEntityLocator.h"

#include "game/views/EntityView.h"
#include "game/views/JobEntityView.h"
#include "game/views/StaticEntityView.h"
#include "game/views/TreeEntityView.h"

namespace canopy {

bool ViewEntityLocator::HasView(const Entity* entity) const { return EntityView::HasView(entity); }

engine::SceneObject* ViewEntityLocator::JobTarget(const Entity* entity) const {
    const JobEntityView* view = EntityView::FindView(entity);
    return view ? view->JobTarget() : nullptr;
}

engine::SceneObject* ViewEntityLocator::CharacterJobTarget(const Entity* entity) const {
    const JobEntityView* view = EntityView::FindView(entity);
    return view ? view->CharacterJobTarget() : nullptr;
}

bool ViewEntityLocator::IsDiscovered(const Entity* entity) const {
    const JobEntityView* view = EntityView::FindView(entity);
    // Fog hides an entity only through its view: no view gives true, a view still in fog false.
    return !view || view->IsOutOfFog;
}

StaticEntity* ViewEntityLocator::StaticEntityOfView(const std::string& viewGuid) const {
    const StaticEntityView* view = StaticEntityView::FindView(viewGuid);
    return view ? view->GetStaticEntity() : nullptr;
}

TreeEntity* ViewEntityLocator::TreeOf(const TreeEntityView* view) const { return view ? view->Tree() : nullptr; }

void ViewEntityLocator::Install() {
    // Built on the first call and kept until the program ends, so the installed pointer stays
    // valid.
    static const ViewEntityLocator views;
    IEntityLocator::Install(&views);
}

}  // namespace canopy
