#pragma once
// What an asset sees while its fields are read from its file: the file's
// path for messages (the file names the asset), the typed field reads every
// authored field goes through, and references to other assets by guid.
//
// References are only recorded while reading; they are filled afterwards,
// once the database has loaded whatever they point at, so assets may refer
// to each other in any order and in cycles. Until then a slot holds nullptr.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/core/FieldReader.h"

namespace engine {

class AssetReader : public FieldReader {
public:
    using GuidLookup = std::function<const Asset*(const std::string& guid)>;

    // types names classes in messages; errorTotal, when given, is bumped with
    // every error too (the database's running tally). Both may be null.
    explicit AssetReader(std::string file, const AssetTypeRegistry* types = nullptr,
                         std::size_t* errorTotal = nullptr);

    const std::string& File() const { return file; }

    // Logs "<file>: field '<field>': <message>" as an authoring error.
    void Error(const std::string& field, const std::string& message) override;
    std::size_t ErrorCount() const { return errors; }

    // The field's value, or fallback when it is missing or null. A value of
    // the wrong kind (or out of T's range) is an error and gives fallback.
    template <class T> T Value(const nlohmann::json& data, const char* field, T fallback) {
        Read(data, field, fallback);
        return fallback;
    }
    std::string Value(const nlohmann::json& data, const char* field, const char* fallback) {
        return Value<std::string>(data, field, std::string(fallback));
    }

    // The field holds a guid text; slot gets that asset once resolved. An
    // empty or missing guid leaves nullptr quietly; an unknown guid or an
    // asset of another class is an error.
    template <class T> void Reference(const nlohmann::json& data, const char* field, const T*& slot);
    // The same for a class this code only declares: T must be registered
    // with the reader's type registry, which checks the target's class.
    template <class T> void RegisteredReference(const nlohmann::json& data, const char* field, const T*& slot);
    // The field holds a list of guid texts; slots keeps the authored order
    // and length, with nullptr for empty or failed entries.
    template <class T>
    void ReferenceList(const nlohmann::json& data, const char* field, std::vector<const T*>& slots);

    std::size_t PendingReferenceCount() const { return pending.size(); }
    // Fills every recorded slot, finding targets with lookup, and reports the
    // ones that cannot be filled. The slots must still be alive.
    void ResolveReferences(const GuidLookup& lookup);

private:
    // Takes the target; false when it is of the wrong class.
    using Assign = std::function<bool(const Asset&)>;
    struct PendingReference {
        std::string field;
        std::string guid;
        std::type_index expected;
        Assign assign;
    };

    // False when there is nothing to resolve (null, empty, or not a guid).
    bool ReadReferenceGuid(const nlohmann::json& value, const std::string& field, std::string& guid) {
        return ReadGuidValue(value, field, guid) && !guid.empty();
    }
    void Defer(std::string field, std::string guid, std::type_index expected, Assign assign);
    // The class registered under the key, or none with an error.
    const std::type_index* RegisteredClass(const void* classKey, const char* field);
    void Resolve(const PendingReference& reference, const GuidLookup& lookup);
    std::string ClassName(std::type_index type) const;

    std::string file;
    const AssetTypeRegistry* types;
    std::size_t* errorTotal;
    std::size_t errors = 0;
    std::vector<PendingReference> pending;
};

template <class T>
void AssetReader::Reference(const nlohmann::json& data, const char* field, const T*& slot) {
    static_assert(std::is_base_of_v<Asset, T>, "references point at assets");
    slot = nullptr;
    if (!Has(data, field)) return;
    std::string guid;
    if (!ReadReferenceGuid(data[field], field, guid)) return;
    Defer(field, std::move(guid), typeid(T), [&slot](const Asset& target) {
        slot = dynamic_cast<const T*>(&target);
        return slot != nullptr;
    });
}

template <class T>
void AssetReader::RegisteredReference(const nlohmann::json& data, const char* field, const T*& slot) {
    slot = nullptr;
    if (!Has(data, field)) return;
    std::string guid;
    if (!ReadReferenceGuid(data[field], field, guid)) return;
    const void* key = &assetClassKey<T>;
    const std::type_index* type = RegisteredClass(key, field);
    if (!type) return;
    Defer(field, std::move(guid), *type, [&slot, registry = types, key](const Asset& target) {
        slot = static_cast<const T*>(registry->CastTo(key, target));
        return slot != nullptr;
    });
}

template <class T>
void AssetReader::ReferenceList(const nlohmann::json& data, const char* field,
                                std::vector<const T*>& slots) {
    static_assert(std::is_base_of_v<Asset, T>, "references point at assets");
    slots.clear();
    if (!Has(data, field)) return;
    const nlohmann::json* found = List(data, field, "guid texts");
    if (!found) return;
    const nlohmann::json& list = *found;
    slots.assign(list.size(), nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string entry = std::string(field) + "[" + std::to_string(i) + "]";
        std::string guid;
        if (!ReadReferenceGuid(list[i], entry, guid)) continue;
        // Index rather than element address: the vector may not move, but
        // an index stays honest if it ever does.
        Defer(entry, std::move(guid), typeid(T), [&slots, i](const Asset& target) {
            const T* typed = dynamic_cast<const T*>(&target);
            if (typed && i < slots.size()) slots[i] = typed;
            return typed != nullptr;
        });
    }
}

}  // namespace engine
