#pragma once
// Builds components by their registered type name, so that scene and
// template files can name them in "$type".

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T> void Register(const std::string& typeName) {
        RegisterFactory(typeName, [] { return std::make_unique<T>(); });
    }
    // A name already registered is refused with an error and keeps its
    // first factory: two classes under one name would make scenes ambiguous.
    void RegisterFactory(const std::string& typeName, Factory factory);

    bool Has(const std::string& typeName) const { return factories.count(typeName) != 0; }
    // Null when the name is unknown.
    std::unique_ptr<Component> Create(const std::string& typeName) const;

private:
    std::map<std::string, Factory> factories;
};

}  // namespace engine
