#pragma once
// The scene view of an entity. One registry maps every linked entity to its
// view, so models never hold views and still find where they stand.

#include <memory>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace canopy {

class Entity;
class JobEntityView;

class EntityView : public engine::Component {
public:
    // The view linked to the entity when it is a job entity view; logs a
    // warning and returns none when no view is linked.
    static JobEntityView* FindView(const Entity* entity);
    static bool HasView(const Entity* entity);

    // Binds the view to its entity: registers it and destroys the view's
    // object when the entity is disposed.
    virtual void LinkModel(std::shared_ptr<Entity> entity);
    Entity* GetEntity() const { return entity.get(); }

protected:
    void OnDestroy() override;
    virtual void OnClicked() {}

private:
    void OnEntityKilled();
    void Unregister();

    std::shared_ptr<Entity> entity;
    static inline std::unordered_map<const Entity*, EntityView*> registry;
};

}  // namespace canopy
