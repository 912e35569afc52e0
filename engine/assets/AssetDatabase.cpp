/*
 * Loads JSON assets once, caches them by path and by guid, and links them to each other. A public
 * call leads through LoadFile or FindLoaded to Build, which parses a file, checks its type and
 * guid, creates the asset and lets it read its fields. References met on the way wait in a queue
 * of readers, which ResolvePending drains before the call returns. A file that cannot be parsed or
 * read is counted as an error and yields null.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <system_error>

#include "engine/core/ContentErrors.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".json";

// After lexically_normal, "Items/" still differs from "Items"; keep one
// spelling so the cache holds one entry per file.
fs::path WithoutTrailingSeparator(fs::path path) {
    // "Items/" has no filename, so its parent "Items" is taken. A bare root such as "/" has no
    // relative part and stays as it is.
    if (!path.has_filename() && path.has_relative_path()) return path.parent_path();
    return path;
}

}  // namespace

AssetDatabase::AssetDatabase(fs::path resourcesRoot, const AssetTypeRegistry& types, ContentErrors* contentErrors)
    : root(WithoutTrailingSeparator(resourcesRoot.lexically_normal())), types(types), contentErrors(contentErrors) {
    // Passing an error_code makes the folder test report failure through it instead of throwing.
    std::error_code error;
    // Without it every asset is missing, and the game would play an empty world.
    if (contentErrors && !fs::is_directory(root, error)) FileError(root.generic_string(), "the resources folder is missing");
}

const Asset* AssetDatabase::Load(const std::string& resourcePath) {
    const std::optional<std::string> checked = CheckedPath(resourcePath);
    if (!checked) return nullptr;
    const Asset* asset = LoadFile(*checked);
    ResolvePending();
    return asset;
}

const Asset* AssetDatabase::FindByGuid(const std::string& guid) {
    // An empty guid is never in byGuid, so looking it up would make FindLoaded read every file for
    // nothing.
    if (guid.empty()) return nullptr;
    const Asset* asset = FindLoaded(guid);
    ResolvePending();
    if (!asset) Log::Warning("Assets: no asset has guid '" + guid + "'");
    return asset;
}

std::vector<const Asset*> AssetDatabase::LoadEverything() {
    LoadAllFiles();
    ResolvePending();
    std::vector<const Asset*> loaded;
    // The map's key order gives the sorting by resource path. Null entries are files that failed.
    for (const auto& [path, asset] : byPath) {
        if (asset) loaded.push_back(asset.get());
    }
    return loaded;
}

std::vector<const Asset*> AssetDatabase::LoadFolder(const std::string& folder) {
    const std::optional<std::string> checked = CheckedPath(folder);
    if (!checked) return {};
    // Joining root with "" would add a trailing separator, so the empty path uses root itself.
    const fs::path directory = checked->empty() ? root : root / *checked;
    std::error_code error;
    if (!fs::is_directory(directory, error)) {
        Log::Warning("Assets: no resource folder '" + folder + "' (" + directory.generic_string() + ")");
        return {};
    }
    std::vector<const Asset*> loaded;
    for (const std::string& path : ResourcePathsUnder(directory)) {
        // Scanned paths are already normal, so they skip CheckedPath, and the references of the
        // whole folder are filled together afterwards.
        if (const Asset* asset = LoadFile(path)) loaded.push_back(asset);
    }
    ResolvePending();
    return loaded;
}

const Asset* AssetDatabase::LoadFile(const std::string& resourcePath) {
    // A cached null returns here too, which is what keeps a failed file from being parsed again.
    if (const auto found = byPath.find(resourcePath); found != byPath.end()) return found->second.get();
    const fs::path file = FileOf(resourcePath);
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        // Not remembered: a missing file is the caller's business, not an
        // authoring error, and it may be asked for again.
        Log::Warning("Assets: no resource '" + resourcePath + "' (" + file.generic_string() + ")");
        return nullptr;
    }
    std::unique_ptr<Asset> asset = Build(resourcePath, file);
    const Asset* result = asset.get();
    // Stored even when null, to remember the failure. The map holds a pointer to the asset, so
    // result stays valid as entries are added.
    byPath.emplace(resourcePath, std::move(asset));
    return result;
}

void AssetDatabase::LoadAllFiles() {
    if (everythingLoaded) return;
    // From here on an unknown guid costs only a lookup, not another scan of the folder.
    everythingLoaded = true;
    for (const std::string& path : ResourcePathsUnder(root)) LoadFile(path);
}

const Asset* AssetDatabase::FindLoaded(const std::string& guid) {
    if (const auto found = byGuid.find(guid); found != byGuid.end()) return found->second;
    // Only a file's contents tell its guid, so a miss means reading them all.
    LoadAllFiles();
    const auto found = byGuid.find(guid);
    return found == byGuid.end() ? nullptr : found->second;
}

void AssetDatabase::ResolvePending() {
    // Resolving may load more files, which queue readers of their own.
    while (!unresolved.empty()) {
        // Taken off the queue before resolving, because FindLoaded can append to it. If A and B
        // refer to each other, resolving A's reader loads B and queues B's reader, which then
        // finds A already in byGuid.
        std::unique_ptr<AssetReader> reader = std::move(unresolved.front());
        unresolved.pop_front();
        reader->ResolveReferences([this](const std::string& guid) { return FindLoaded(guid); });
    }
}

std::unique_ptr<Asset> AssetDatabase::Build(const std::string& resourcePath, const fs::path& file) {
    const std::string display = file.generic_string();
    const std::optional<nlohmann::json> data = Parse(file, display);
    if (!data) return nullptr;
    const std::optional<std::string> typeName = TypeOf(*data, display);
    if (!typeName) return nullptr;
    const std::string guid = GuidOf(*data, display);
    // The first file built with a guid keeps it and a later one is dropped. Empty guids are
    // exempt, since several files may lack one.
    if (const auto owner = byGuid.find(guid); !guid.empty() && owner != byGuid.end()) {
        FileError(display, "guid '" + guid + "' is already used by '" + owner->second->ResourcePath() + "'");
        return nullptr;
    }

    // TypeOf has already turned away unregistered names, so Create is asked only for a type the
    // registry has.
    std::unique_ptr<Asset> asset = types.Create(*typeName);
    asset->SetIdentity(guid, resourcePath, *typeName);
    auto reader = std::make_unique<AssetReader>(display, &types, &errors);
    reader->ReportTo(contentErrors);
    try {
        asset->Read(*data, *reader);
    } catch (const std::exception& e) {
        // The reader goes with the asset: its slots would point into it.
        FileError(display, std::string("could not be read: ") + e.what());
        return nullptr;
    }
    // Registered only after Read has succeeded, so neither byGuid nor the queue can point into an
    // asset destroyed by the catch above.
    if (!guid.empty()) byGuid.emplace(guid, asset.get());
    if (reader->PendingReferenceCount() > 0) unresolved.push_back(std::move(reader));
    return asset;
}

std::optional<nlohmann::json> AssetDatabase::Parse(const fs::path& file, const std::string& display) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        FileError(display, "cannot be opened");
        return std::nullopt;
    }
    try {
        nlohmann::json data = nlohmann::json::parse(stream);
        // An array or a bare number is valid JSON too, but only an object can carry "$type" and
        // fields.
        if (data.is_object()) return data;
        FileError(display, "expected a JSON object");
    } catch (const nlohmann::json::parse_error& e) {
        FileError(display, std::string("not valid JSON: ") + e.what());
    }
    return std::nullopt;
}

std::optional<std::string> AssetDatabase::TypeOf(const nlohmann::json& data, const std::string& display) {
    const auto found = data.find("$type");
    if (found == data.end() || !found->is_string()) {
        FileError(display, "no \"$type\" text");
        return std::nullopt;
    }
    std::string typeName = found->get<std::string>();
    if (!types.Has(typeName)) {
        FileError(display, "unknown $type '" + typeName + "'");
        return std::nullopt;
    }
    return typeName;
}

std::string AssetDatabase::GuidOf(const nlohmann::json& data, const std::string& display) {
    const auto found = data.find("guid");
    if (found != data.end() && found->is_string() && !found->get<std::string>().empty()) {
        return found->get<std::string>();
    }
    // Still usable by path, but nothing can refer to it.
    FileError(display, "no \"guid\" text");
    return {};
}

std::optional<std::string> AssetDatabase::CheckedPath(const std::string& resourcePath) {
    const fs::path path(resourcePath);
    // Tested part by part before normalising, so "Items/../Food" is refused although it would
    // become "Food", while a name such as "a..b" passes. A path with a root is refused below
    // because joining it would discard the resources folder.
    const bool climbs = std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
    if (path.has_root_path() || climbs) {
        ++errors;
        Log::Error("Assets: resource path '" + resourcePath + "' leaves the resources folder");
        if (contentErrors) contentErrors->Report(resourcePath, "the resource path leaves the resources folder");
        return std::nullopt;
    }
    std::string normal = WithoutTrailingSeparator(path.lexically_normal()).generic_string();
    // lexically_normal spells the current folder "."; clearing it makes "." and "" the same key
    // for the whole root.
    if (normal == ".") normal.clear();
    return normal;
}

std::vector<std::string> AssetDatabase::ResourcePathsUnder(const fs::path& folder) const {
    std::vector<std::string> paths;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != kExtension) continue;
        // Relative to root rather than to folder, so the result matches the keys of byPath:
        // scanning Items still gives "Items/Banana" for Banana.json.
        fs::path relative = it->path().lexically_relative(root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    // Directory order is unspecified. Sorting makes the load order repeatable, and with it which
    // of two files keeps a shared guid.
    std::sort(paths.begin(), paths.end());
    return paths;
}

fs::path AssetDatabase::FileOf(const std::string& resourcePath) const {
    // The extension is appended, not replaced: "Banana.v2" becomes "Banana.v2.json", where
    // replacing would lose ".v2".
    return root / (resourcePath + kExtension);
}

void AssetDatabase::FileError(const std::string& display, const std::string& message) {
    ++errors;
    Log::Error(display + ": " + message);
    if (contentErrors) contentErrors->Report(display, message);
}

// Returns null so that the typed lookups can pass its result straight on. The asset stays cached
// and can still be fetched as its real class.
const Asset* AssetDatabase::WrongClass(const Asset& asset, std::type_index expected) {
    ++errors;
    const std::string name = types.NameOf(expected);
    Log::Error("Assets: '" + asset.ResourcePath() + "' is a " + asset.TypeName() + ", expected " +
               (name.empty() ? std::string("another class") : name));
    return nullptr;
}

}  // namespace engine
