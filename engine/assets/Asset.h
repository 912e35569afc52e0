#pragma once
// Base of every authored data asset (item types, recipes, quests...).
//
// An asset is one JSON file under Resources/. The database builds it from the
// file's "$type", fills the identity below and then calls Read, which each
// class overrides to take its own fields. Assets are immutable after loading:
// the game only ever holds const pointers to them.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class AssetReader;
class AssetDatabase;

class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& Guid() const { return guid; }
    // The file name without extension, e.g. "Banana".
    const std::string& Name() const { return name; }
    // The path under Resources/ without extension, e.g. "Items/Banana".
    const std::string& ResourcePath() const { return resourcePath; }
    // The "$type" the file was built from, e.g. "ItemType".
    const std::string& TypeName() const { return typeName; }

    // Reads the class's own fields. References to other assets go through
    // the reader, which fills them once every file involved is loaded.
    virtual void Read(const nlohmann::json& data, AssetReader& reader);

protected:
    Asset() = default;

private:
    // Only the database decides who an asset is.
    friend class AssetDatabase;
    void SetIdentity(std::string newGuid, std::string newResourcePath, std::string newTypeName);

    std::string guid;
    std::string name;
    std::string resourcePath;
    std::string typeName;
};

}  // namespace engine
