#include "game/world/IEntityLocator.h"

namespace canopy {
namespace {

// A world on its own (a test's, or before the views are registered).
class NoViews : public IEntityLocator {
public:
    bool HasView(const Entity*) const override { return false; }
    engine::SceneObject* JobTarget(const Entity*) const override { return nullptr; }
    engine::SceneObject* CharacterJobTarget(const Entity*) const override { return nullptr; }
    bool IsDiscovered(const Entity*) const override { return true; }
    StaticEntity* StaticEntityOfView(const std::string&) const override { return nullptr; }
    TreeEntity* TreeOf(const TreeEntityView*) const override { return nullptr; }
};

}  // namespace

const IEntityLocator& IEntityLocator::Current() {
    static const NoViews none;
    return installed ? *installed : none;
}

}  // namespace canopy
