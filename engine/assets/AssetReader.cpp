/*
 * Records an asset's guid references while its fields are read, then fills the slots through a
 * lookup supplied by the database. A reference that cannot be filled is reported under its field
 * name and leaves its slot null.
 */
#include "engine/assets/AssetReader.h"

#include "engine/assets/AssetTypeRegistry.h"
#include "engine/core/Log.h"

namespace engine {

AssetReader::AssetReader(std::string file, const AssetTypeRegistry* types, std::size_t* errorTotal)
    : file(std::move(file)), types(types), errorTotal(errorTotal) {}

void AssetReader::Error(const std::string& field, const std::string& message) {
    ++errors;
    // Two tallies run side by side: errors for this file and, when given, the total shared with
    // the owner.
    if (errorTotal) ++*errorTotal;
    ReportError(file, "field '" + field + "': " + message);
}

void AssetReader::Defer(std::string field, std::string guid, std::type_index expected, Assign assign) {
    pending.push_back({std::move(field), std::move(guid), expected, std::move(assign)});
}

const std::type_index* AssetReader::RegisteredClass(const void* classKey, const char* field) {
    // Having no registry counts as not registered, so the caller records nothing and its slot
    // stays null.
    const std::type_index* type = types ? types->ClassOf(classKey) : nullptr;
    if (!type) Error(field, "the referenced class is not registered");
    return type;
}

void AssetReader::ResolveReferences(const GuidLookup& lookup) {
    // The lookup may load more files; take the list so nothing can add to it
    // while it is walked.
    const std::vector<PendingReference> references = std::move(pending);
    pending.clear();
    for (const PendingReference& reference : references) Resolve(reference, lookup);
}

void AssetReader::Resolve(const PendingReference& reference, const GuidLookup& lookup) {
    const Asset* target = lookup(reference.guid);
    if (!target) {
        Error(reference.field, "no asset has guid '" + reference.guid + "'");
        return;
    }
    // assign casts the target and stores it in one step; false means the cast failed, leaving only
    // the message to write.
    if (reference.assign(*target)) return;
    Error(reference.field, "'" + target->ResourcePath() + "' (guid '" + reference.guid + "') is a " +
                               target->TypeName() + ", expected " + ClassName(reference.expected));
}

std::string AssetReader::ClassName(std::type_index type) const {
    const std::string name = types ? types->NameOf(type) : std::string();
    // Covers both a reader without a registry and a class the registry has no name for.
    return name.empty() ? "another class" : name;
}

}  // namespace engine
