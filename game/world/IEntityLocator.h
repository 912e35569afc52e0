#pragma once
// Where the scene shows the world's entities. The model holds no views: the
// views install their locator when their types are registered, and until
// then no entity has a view.

#include <string>

namespace engine {
class SceneObject;
}

namespace canopy {

class Entity;
class StaticEntity;
class TreeEntity;
class TreeEntityView;

class IEntityLocator {
public:
    virtual ~IEntityLocator() = default;

    virtual bool HasView(const Entity* entity) const = 0;
    // The job target and the character target of the entity's job entity
    // view; none, with a warning, without one.
    virtual engine::SceneObject* JobTarget(const Entity* entity) const = 0;
    virtual engine::SceneObject* CharacterJobTarget(const Entity* entity) const = 0;
    // Out of the fog, or without a job entity view (then with a warning).
    virtual bool IsDiscovered(const Entity* entity) const = 0;
    // The entity of the static entity view with the guid; none, with a
    // warning, without such a view.
    virtual StaticEntity* StaticEntityOfView(const std::string& viewGuid) const = 0;
    // The tree a tree view shows, or none.
    virtual TreeEntity* TreeOf(const TreeEntityView* view) const = 0;

    // The installed locator, else one that finds no view.
    static const IEntityLocator& Current();
    // Null goes back to finding no view.
    static void Install(const IEntityLocator* locator) { installed = locator; }

private:
    static inline const IEntityLocator* installed = nullptr;
};

}  // namespace canopy
