#include "game/views/EntityView.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/TypeName.h"
#include "game/views/JobEntityView.h"
#include "game/world/Entity.h"
#include "game/world/EntityType.h"

namespace canopy {

JobEntityView* EntityView::FindView(const Entity* entity) {
    const auto found = registry.find(entity);
    if (found == registry.end()) {
        const std::string type = entity && entity->EntityType ? entity->EntityType->Name() : std::string("None");
        const std::string name = entity ? ReadableTypeName(typeid(*entity).name()) : std::string("null");
        engine::Log::Warning("View of entity " + name + " (" + type +
                             ") could not be found, returning null");
        return nullptr;
    }
    return dynamic_cast<JobEntityView*>(found->second);
}

bool EntityView::HasView(const Entity* entity) { return registry.count(entity) != 0; }

void EntityView::LinkModel(std::shared_ptr<Entity> model) {
    Unregister();
    entity = std::move(model);
    if (!entity) return;
    registry[entity.get()] = this;
    entity->KilledSignal.AddListener(this, &EntityView::OnEntityKilled);
}

void EntityView::OnEntityKilled() {
    Unregister();
    engine::SceneObject::Destroy(&GetSceneObject());
}

void EntityView::Unregister() {
    if (!entity) return;
    entity->KilledSignal.RemoveListener(this, &EntityView::OnEntityKilled);
    const auto found = registry.find(entity.get());
    if (found != registry.end() && found->second == this) registry.erase(found);
    entity = nullptr;
}

void EntityView::OnDestroy() { Unregister(); }

}  // namespace canopy
