#pragma once
// The authored data assets of the game: every JSON file under Resources/
// (item types, recipes, quests...), loaded on demand and kept for good.
//
// A file carries "$type" (the registered class to build), "guid" and the
// class's fields. It is found by its resource path, the path under
// Resources/ without ".json" ("Items/Banana"), or by its guid, which is how
// assets refer to each other.
//
// Entry points:
//   Load / Load<T>        one asset by resource path
//   LoadAll<T>            every asset of class T under a folder, recursively,
//                         sorted by resource path
//   FindByGuid(<T>)       one asset by guid; the first miss loads every file
//                         so that all guids are known
//   LoadEverything        the whole folder, for the content check
//   ErrorCount            authoring errors reported so far
//
// Every call finishes by filling the references of what it loaded, loading
// the files they name as needed, so a returned asset is complete.
//
// Lifetime: each file is parsed and built once. Assets live as long as the
// database and never move, so pointers to them stay valid until it is
// destroyed. A file that fails to load is remembered and not retried.
// The type registry must outlive the database, and so must the content-error
// collector when one is given: every authoring error goes there too, and a
// missing Resources/ folder is one. Not thread safe.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetTypeRegistry.h"

namespace engine {

class ContentErrors;

class AssetDatabase {
public:
    AssetDatabase(std::filesystem::path resourcesRoot, const AssetTypeRegistry& types,
                  ContentErrors* contentErrors = nullptr);
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    const std::filesystem::path& Root() const { return root; }

    // Null (with a warning) when there is no such file, or when it failed.
    const Asset* Load(const std::string& resourcePath);
    // Also null, with an error, when the asset is of another class.
    template <class T> const T* Load(const std::string& resourcePath);

    // "" is the whole Resources/ folder.
    template <class T> std::vector<const T*> LoadAll(const std::string& folder);

    // Null for an empty or unknown guid.
    const Asset* FindByGuid(const std::string& guid);
    // Also null, with an error, when the asset is of another class.
    template <class T> const T* FindByGuid(const std::string& guid);

    // Every asset that loads, sorted by resource path.
    std::vector<const Asset*> LoadEverything();

    std::size_t ErrorCount() const { return errors; }

private:
    std::vector<const Asset*> LoadFolder(const std::string& folder);
    // These load without filling references; the public calls resolve afterwards.
    const Asset* LoadFile(const std::string& resourcePath);
    void LoadAllFiles();
    const Asset* FindLoaded(const std::string& guid);
    void ResolvePending();

    std::unique_ptr<Asset> Build(const std::string& resourcePath, const std::filesystem::path& file);
    std::optional<nlohmann::json> Parse(const std::filesystem::path& file, const std::string& display);
    std::optional<std::string> TypeOf(const nlohmann::json& data, const std::string& display);
    std::string GuidOf(const nlohmann::json& data, const std::string& display);

    // Normalised resource path, or nothing (with an error) if it would leave the root.
    std::optional<std::string> CheckedPath(const std::string& resourcePath);
    std::vector<std::string> ResourcePathsUnder(const std::filesystem::path& folder) const;
    std::filesystem::path FileOf(const std::string& resourcePath) const;
    void FileError(const std::string& display, const std::string& message);
    const Asset* WrongClass(const Asset& asset, std::type_index expected);

    std::filesystem::path root;
    const AssetTypeRegistry& types;
    ContentErrors* contentErrors;
    // Null entries are files that failed; they are not read again.
    std::map<std::string, std::unique_ptr<Asset>> byPath;
    std::unordered_map<std::string, const Asset*> byGuid;
    std::deque<std::unique_ptr<AssetReader>> unresolved;
    bool everythingLoaded = false;
    std::size_t errors = 0;
};

template <class T> const T* AssetDatabase::Load(const std::string& resourcePath) {
    const Asset* asset = Load(resourcePath);
    if (!asset) return nullptr;
    const T* typed = dynamic_cast<const T*>(asset);
    return typed ? typed : static_cast<const T*>(WrongClass(*asset, typeid(T)));
}

template <class T> std::vector<const T*> AssetDatabase::LoadAll(const std::string& folder) {
    std::vector<const T*> found;
    for (const Asset* asset : LoadFolder(folder)) {
        if (const T* typed = dynamic_cast<const T*>(asset)) found.push_back(typed);
    }
    return found;
}

template <class T> const T* AssetDatabase::FindByGuid(const std::string& guid) {
    const Asset* asset = FindByGuid(guid);
    if (!asset) return nullptr;
    const T* typed = dynamic_cast<const T*>(asset);
    return typed ? typed : static_cast<const T*>(WrongClass(*asset, typeid(T)));
}

}  // namespace engine
