#pragma once
// Reads saved objects back from JSON: objects are made by their class's
// factory (the registry), their members read by name in the order of the
// text, objects with an "$id" kept so that a later {"$ref": id} gives the
// same object. Values of each kind are read by their SaveCodec
// (SaveCodec.h).
//
// Strict where a save must be right, tolerant where it may be old:
// - broken text, a value of the wrong kind, a $ref to an unknown id, an
//   abstract class: SaveFormatError; "$type" naming a class outside the
//   registry or one that does not fit the field: SaveTypeError (both
//   abort the read);
// - members missing from the text keep what the constructor gave them;
//   members the class does not save are skipped.
// A member (or every member of a class) may opt into recovery: a
// SaveFormatError inside its value logs "OnError!" and skips that member
// only, undoing the ids its value registered. Syntax and type errors are
// never recovered.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "game/save/JsonReader.h"
#include "game/save/SaveTypeRegistry.h"

namespace engine {
class Asset;
class AssetDatabase;
}

namespace canopy {

class SaveReader;

// The members a class's factory takes as constructor arguments, found by
// name (case ignored) in the object being read.
class ConstructorArguments {
public:
    ConstructorArguments(SaveReader& reader, const JsonReader::State& membersStart)
        : reader(reader), scan(membersStart) {}

    // The member's value, or the fallback when the object has no such member.
    template <class T> T Get(std::string_view member, T fallback = T{});
    bool Has(std::string_view member) { return Locate(member) != nullptr; }

    struct Located {
        // The key as a view into the text, or, when it had escapes, copied.
        std::string_view key;
        std::string ownedKey;
        std::string_view Key() const { return ownedKey.empty() ? key : std::string_view(ownedKey); }
        JsonReader::State start;
        JsonReader::State end;
        bool endKnown = false;
        bool consumed = false;
    };
    // The argument whose value starts at the position, once it was taken.
    const Located* ConsumedAt(std::size_t valuePosition) const;

private:
    Located* Locate(std::string_view member);
    void Finish(Located& located);

    Located& Add();

    SaveReader& reader;
    JsonReader::State scan;
    bool scanDone = false;
    // The members seen so far; objects with arguments are small, so the
    // first few live here and not on the heap.
    static constexpr std::size_t INLINE = 8;
    Located first[INLINE];
    std::size_t count = 0;
    std::vector<Located> more;
};

class SaveReader {
public:
    SaveReader(const SaveTypeRegistry& registry, std::string_view text, engine::AssetDatabase* assets);

    JsonReader& Json() { return json; }
    const SaveTypeRegistry& Registry() const { return registry; }
    // None outside a runtime: asset references then read as none, with an error.
    engine::AssetDatabase* Assets() const { return assets; }

    // null, a $ref, or a new object of class T or one derived from it.
    template <class T> std::shared_ptr<T> ReadPointer();
    // An object held by value, read in place; null leaves it as it is.
    template <class T> void ReadValue(T& object) {
        if (json.Peek() == JsonKind::Null) {
            json.ReadNull();
            return;
        }
        ReadValueObject(registry.Get(typeid(T)), &object);
    }
    // The root object; nothing may follow it.
    template <class T> std::shared_ptr<T> ReadRoot() {
        std::shared_ptr<T> root = ReadPointer<T>();
        json.ExpectEnd();
        return root;
    }

    // Opens a collection of the named type, written as {"$id", "$type",
    // "$values"} or as a plain array; false for null.
    bool BeginCollection(const std::string& typeName);
    // Whether another element follows; closes the collection after the last.
    bool NextElement();

    // plain values
    int ReadInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    bool ReadBool();
    // A string; null reads as empty, numbers and booleans as their text.
    std::string ReadText();

    [[noreturn]] void Fail(const std::string& message) const;

    // Asset references already resolved in this read, by guid and by the
    // declared class's test (a save names a handful of assets many times).
    using AssetTest = bool (*)(const engine::Asset*);
    bool FindCachedAsset(std::string_view guid, AssetTest fits, const engine::Asset*& asset) const;
    void CacheAsset(std::string_view guid, AssetTest fits, const engine::Asset* asset);

private:
    friend class ConstructorArguments;

    struct Record {
        std::shared_ptr<void> object;
        const SaveClass* cls = nullptr;
        bool byValue = false;
        bool used = false;
    };
    // Our writer numbers ids 1, 2, 3...; other ids are kept by their text.
    struct Id {
        int number = -1;
        std::string text;
    };
    struct Metadata {
        bool isRef = false;
        Id ref;
        bool hasId = false;
        Id id;
        bool hasType = false;
        // The class "$type" names, or none with its name kept for the error.
        const SaveClass* named = nullptr;
        std::string unknownType;
        JsonReader::State membersStart;
    };

    Id ReadId();
    Record* FindRecord(const Id& id);
    std::string Describe(const Id& id) const;
    Metadata ReadMetadata();
    const SaveClass& ResolveClass(const Metadata& meta, std::type_index declared) const;
    std::shared_ptr<void> ReadObject(std::type_index declared, const SaveClass*& cls);
    void ReadValueObject(const SaveClass& cls, void* object);
    void ReadMembers(const SaveClass& cls, void* object, ConstructorArguments* arguments,
                     const JsonReader::State& membersStart);
    void ReadIsolated(const SaveClass& cls, const SaveClass::FlatMember& member, void* target);
    void SkipMembers(const JsonReader::State& membersStart);
    void Register(const Id& id, Record record);
    void Unregister(const Id& id);
    std::string DescribeDeclared(std::type_index declared) const;

    const SaveTypeRegistry& registry;
    JsonReader json;
    engine::AssetDatabase* assets;
    std::vector<Record> numberedRecords;
    std::unordered_map<std::string, Record> namedRecords;
    // ids registered inside members read in isolation, to undo on failure
    int isolatedDepth = 0;
    std::vector<Id> isolatedIds;
    const SaveClass* lastNamed = nullptr;
    // for each open collection: whether it is the wrapped form
    std::vector<bool> openCollections;
    struct GuidHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view guid) const { return std::hash<std::string_view>{}(guid); }
    };
    std::unordered_map<std::string, std::vector<std::pair<AssetTest, const engine::Asset*>>, GuidHash, std::equal_to<>>
        assetCache;
};

template <class T> std::shared_ptr<T> SaveReader::ReadPointer() {
    const JsonKind kind = json.Peek();
    if (kind == JsonKind::Null) {
        json.ReadNull();
        return nullptr;
    }
    if (kind != JsonKind::Object) Fail("expected an object");
    const SaveClass* cls = nullptr;
    std::shared_ptr<void> object = ReadObject(typeid(T), cls);
    if (!object) return nullptr;
    return std::shared_ptr<T>(object, static_cast<T*>(SaveTypeRegistry::Upcast(*cls, object.get(), typeid(T))));
}

}  // namespace canopy
