/*
 * Keeps one factory per type name and builds components from them.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace engine {

void ComponentRegistry::RegisterFactory(const std::string& typeName, Factory factory) {
    if (!factories.emplace(typeName, std::move(factory)).second)
        Log::Error("Component type '" + typeName + "' is registered twice; the first registration stays");
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) const {
    const auto found = factories.find(typeName);
    if (found == factories.end()) return nullptr;
    std::unique_ptr<Component> component = found->second();
    // Stamped here, not by the factory, so messages can use the registered name; a component made
    // elsewhere keeps an empty one.
    component->typeName = typeName;
    return component;
}

}  // namespace engine
