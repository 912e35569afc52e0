#pragma once
// Builds assets by the class name a file gives in "$type".

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/assets/Asset.h"

namespace engine {

class AssetTypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Asset>()>;

    template <class T> void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Asset, T>, "asset classes derive from engine::Asset");
        RegisterFactory(std::move(typeName), typeid(T), [] { return std::make_unique<T>(); });
    }
    // Registering a name again replaces its factory.
    void RegisterFactory(std::string typeName, std::type_index type, Factory factory);

    bool Has(const std::string& typeName) const { return factories.count(typeName) != 0; }
    // Null when the name is unknown.
    std::unique_ptr<Asset> Create(const std::string& typeName) const;

    // The name a class was registered under, for messages; empty when the
    // class itself is not registered (an abstract base, say).
    std::string NameOf(std::type_index type) const;

private:
    std::map<std::string, Factory> factories;
    std::map<std::type_index, std::string> names;
};

}  // namespace engine
