/*
 * Holds the save classes and finds them by C++ type or by saved name. Add makes an entry for its
 * caller to fill, and Seal then flattens the base chain into lists that SaveWriter can walk
 * directly. A base has to be sealed before the classes derived from it, since Seal copies the
 * base's lists as they stand. The cast helpers step a void pointer along the same chain.
 */
#include "game/save/SaveTypeRegistry.h"

#include <stdexcept>

#include "game/core/TypeName.h"

namespace canopy {

SaveClass& SaveTypeRegistry::Add(std::string fullName, std::type_index type) {
    if (byType.count(type) || byName.count(fullName))
        throw std::logic_error("save class registered twice: " + fullName);
    // A deque keeps its elements in place when it grows at the end, so the maps and base pointers
    // can point at entries.
    SaveClass& cls = classes.emplace_back();
    cls.name = std::move(fullName);
    cls.type = type;
    byType.emplace(type, &cls);
    byName.emplace(cls.name, &cls);
    return cls;
}

void SaveTypeRegistry::Seal(SaveClass& cls) {
    cls.flat.clear();
    if (cls.base) cls.flat = cls.base->flat;
    // The flat list points into cls.members, so adding a member after sealing may leave it
    // dangling. Base members a and b with own member c give a, b, c.
    for (const SaveMember& member : cls.members)
        cls.flat.push_back({&member, &cls, member.recoverErrors || cls.recoverMemberErrors});
    cls.serializingHooks = cls.base ? cls.base->serializingHooks : std::vector<const SaveClass*>{};
    cls.deserializedHooks = cls.base ? cls.base->deserializedHooks : std::vector<const SaveClass*>{};
    if (cls.onSerializing) cls.serializingHooks.push_back(&cls);
    if (cls.onDeserialized) cls.deserializedHooks.push_back(&cls);
}

const SaveClass* SaveTypeRegistry::Find(std::type_index type) const {
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

const SaveClass* SaveTypeRegistry::FindByName(std::string_view fullName) const {
    const auto found = byName.find(fullName);
    return found == byName.end() ? nullptr : found->second;
}

const SaveClass& SaveTypeRegistry::Get(std::type_index type) const {
    if (const SaveClass* cls = Find(type)) return *cls;
    throw std::logic_error("the class " + ReadableTypeName(type.name()) + " is not registered for the save");
}

bool SaveTypeRegistry::IsA(const SaveClass& cls, std::type_index type) {
    for (const SaveClass* c = &cls; c; c = c->base)
        if (c->type == type) return true;
    return false;
}

void* SaveTypeRegistry::Upcast(const SaveClass& cls, void* object, std::type_index type) {
    const SaveClass* c = &cls;
    while (c && c->type != type) {
        // A base part may lie at another address than the whole object, so each step needs toBase;
        // a void pointer cannot adjust itself.
        object = c->toBase(object);
        c = c->base;
    }
    return object;
}

void* SaveTypeRegistry::UpcastTo(const SaveClass& cls, void* object, const SaveClass* owner) {
    for (const SaveClass* c = &cls; c && c != owner; c = c->base) object = c->toBase(object);
    return object;
}

const std::string& SaveTypeRegistry::GenericName(std::type_index type, const std::function<std::string()>& make) const {
    const auto found = genericNames.find(type);
    if (found != genericNames.end()) return found->second;
    // make runs before the insertion, so it may itself ask for the names of inner types; returned
    // references survive later growth of the map.
    return genericNames.emplace(type, make()).first->second;
}

std::string SaveTypeRegistry::FullName(std::string_view name, std::string_view module) {
    std::string full(name);
    full += ", ";
    full += module;
    return full;
}

std::string SaveTypeRegistry::GenericArguments(std::string_view name, const std::vector<std::string>& arguments) {
    std::string text(name);
    text += '[';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Arguments hold commas themselves, so each gets its own brackets: X with "A, M" and "B,
        // M" gives X[[A, M],[B, M]].
        if (i) text += ',';
        text += '[';
        text += arguments[i];
        text += ']';
    }
    text += ']';
    return text;
}

}  // namespace canopy
