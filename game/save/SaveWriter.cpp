/*
 * Turns saved objects into JSON by walking the flat member list of their class. WriteObject puts
 * out id, type and members, whose write functions may come back to this writer for nested objects.
 * Ids count up from 1 in one sequence shared by objects and collections, and the written map turns
 * addresses met again into references.
 */
#include "game/save/SaveWriter.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/core/TypeName.h"

namespace canopy {

SaveWriter::SaveWriter(const SaveTypeRegistry& registry, bool indented) : registry(registry), json(indented) {}

void SaveWriter::WriteNextId() {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, nextId++).ptr;
    json.String(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void SaveWriter::WriteObject(const SaveClass& cls, const void* object, const void* identity) {
    // Noted before the members are written, so a member pointing back to object 1 becomes a $ref
    // to 1 instead of endless recursion. nextId must still be the number WriteNextId is about to
    // use.
    if (identity) written.emplace(identity, nextId);
    json.BeginObject();
    json.Key("$id");
    WriteNextId();
    json.Key("$type");
    json.String(cls.name);
    // The hooks may refresh an object's saved form (the inventory rebuilds
    // its list of counts); saved objects are never const objects.
    void* mutableObject = const_cast<void*>(object);
    for (const SaveClass* hooked : cls.serializingHooks)
        hooked->onSerializing(SaveTypeRegistry::UpcastTo(cls, mutableObject, hooked));
    for (const SaveClass::FlatMember& entry : cls.flat) {
        json.Key(entry.member->name);
        entry.member->write(*this, SaveTypeRegistry::UpcastTo(cls, mutableObject, entry.owner));
    }
    json.EndObject();
}

void SaveWriter::WriteUnlisted(const SaveClass& declared, const void* object, const void* identity,
                               std::type_index type) {
    const std::string kind = ReadableTypeName(type.name());
    // Without a factory the declared class could not be made again on reading, so null takes the
    // object's place.
    if (!declared.create) {
        engine::Log::Error("Save: " + kind + " is not a saved class; left out of the save");
        json.Null();
        return;
    }
    engine::Log::Error("Save: " + kind + " is not a saved class; saved as a " + declared.name);
    // The upcasts start from object, the declared class's view; identity is the most derived
    // address, so later pointers become a $ref.
    WriteObject(declared, object, identity);
}

void SaveWriter::BeginCollection(const std::string& typeName) {
    json.BeginObject();
    json.Key("$id");
    WriteNextId();
    json.Key("$type");
    json.String(typeName);
    json.Key("$values");
    json.BeginArray();
}

void SaveWriter::EndCollection() {
    json.EndArray();
    json.EndObject();
}

}  // namespace canopy
