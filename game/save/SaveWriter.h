#pragma once
// Writes saved objects as JSON: every object with "$id" and "$type" before
// its members, an object met again as {"$ref": id}, collections as
// {"$id", "$type", "$values"}. Values of each kind are written by their
// SaveCodec (SaveCodec.h).

#include <charconv>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "game/save/JsonWriter.h"
#include "game/save/SaveTypeRegistry.h"

namespace canopy {

class SaveWriter {
public:
    SaveWriter(const SaveTypeRegistry& registry, bool indented);

    JsonWriter& Json() { return json; }
    const SaveTypeRegistry& Registry() const { return registry; }

    // An object held by pointer: null, a $ref to where it was first
    // written, or the whole object of its own (most derived) class.
    template <class T> void WritePointer(const T* object);
    // An object held by value, always whole, of exactly class T.
    template <class T> void WriteValue(const T& object) {
        WriteObject(registry.Get(typeid(T)), &object, nullptr);
    }

    // {"$id": ..., "$type": typeName, "$values": [ ... the caller's elements ... ]}
    void BeginCollection(const std::string& typeName);
    void EndCollection();

    std::string Take() { return json.Take(); }
    void Reserve(std::size_t bytes) { json.Reserve(bytes); }

private:
    // identity: the most derived object's address, or none for values
    void WriteObject(const SaveClass& cls, const void* object, const void* identity);
    void WriteUnlisted(const SaveClass& declared, const void* object, const void* identity, std::type_index type);
    void WriteNextId();

    const SaveTypeRegistry& registry;
    JsonWriter json;
    int nextId = 1;
    std::unordered_map<const void*, int> written;
};

template <class T> void SaveWriter::WritePointer(const T* object) {
    if (!object) {
        json.Null();
        return;
    }
    const void* identity;
    std::type_index type = typeid(T);
    if constexpr (std::is_polymorphic_v<T>) {
        identity = dynamic_cast<const void*>(object);
        type = typeid(*object);
    } else {
        identity = object;
    }
    if (const auto found = written.find(identity); found != written.end()) {
        json.BeginObject();
        json.Key("$ref");
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, found->second).ptr;
        json.String(std::string_view(digits, static_cast<std::size_t>(end - digits)));
        json.EndObject();
        return;
    }
    if (const SaveClass* cls = registry.Find(type)) {
        WriteObject(*cls, identity, identity);
        return;
    }
    // A kind the save does not list yet: keep what the declared class
    // saves rather than fail the whole save (and lose every later one).
    WriteUnlisted(registry.Get(typeid(T)), object, identity, type);
}

}  // namespace canopy
