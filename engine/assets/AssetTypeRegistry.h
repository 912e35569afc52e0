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

// One address per class, taken without seeing the class (its type may be
// incomplete where it is used), so that code that only declares a class can
// still ask the registry about it.
template <class T> inline constexpr char assetClassKey = 0;

class AssetTypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Asset>()>;
    using Cast = const void* (*)(const Asset&);

    template <class T> void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Asset, T>, "asset classes derive from engine::Asset");
        if (!RegisterFactory(std::move(typeName), typeid(T), [] { return std::make_unique<T>(); })) return;
        casts.insert_or_assign(&assetClassKey<T>, ClassCast{typeid(T), [](const Asset& asset) -> const void* {
                                                                return dynamic_cast<const T*>(&asset);
                                                            }});
    }
    // A name already registered is refused with an error (false) and keeps
    // its first factory.
    bool RegisterFactory(std::string typeName, std::type_index type, Factory factory);

    bool Has(const std::string& typeName) const { return factories.count(typeName) != 0; }
    // Null when the name is unknown.
    std::unique_ptr<Asset> Create(const std::string& typeName) const;

    // The name a class was registered under, for messages; empty when the
    // class itself is not registered (an abstract base, say).
    std::string NameOf(std::type_index type) const;

    // For a class registered with Register, by its assetClassKey: the class,
    // and the asset as a pointer to that class (null when it is not one).
    // Null and none for a class never registered.
    const std::type_index* ClassOf(const void* classKey) const;
    const void* CastTo(const void* classKey, const Asset& asset) const;

private:
    struct ClassCast {
        std::type_index type;
        Cast cast;
    };

    std::map<std::string, Factory> factories;
    std::map<std::type_index, std::string> names;
    std::map<const void*, ClassCast> casts;
};

}  // namespace engine
