/*
 * Writes asset references as guids and resolves them again on reading. ReadAsset asks the reader's
 * cache first, then the asset database, and accepts an asset only if its folder, the row's class
 * and the field's own class all fit.
 */
#include "game/save/AssetConverter.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/save/SaveReader.h"
#include "game/save/SaveWriter.h"

namespace canopy {
namespace {

bool IsUnder(const std::string& resourcePath, std::string_view folder) {
    // The slash test makes "Raids" accept "Raids/A" but not "RaidsB/A"; the size test comes first,
    // so the index stays inside the path.
    return resourcePath.size() > folder.size() && resourcePath.compare(0, folder.size(), folder) == 0 &&
           resourcePath[folder.size()] == '/';
}

}  // namespace

void AssetConverter::Write(SaveWriter& writer, const engine::Asset* asset) {
    if (asset)
        writer.Json().String(asset->Guid());
    else
        writer.Json().Null();
}

const engine::Asset* AssetConverter::ReadAsset(SaveReader& reader, const AssetConverterRow& row,
                                               bool (*fitsField)(const engine::Asset*)) {
    JsonReader& json = reader.Json();
    const JsonKind kind = json.Peek();
    if (kind == JsonKind::Null) {
        json.ReadNull();
        return nullptr;
    }
    if (kind != JsonKind::String) reader.Fail("expected the guid of a data asset");
    const std::string_view guid = json.ReadString();
    if (guid.empty()) return nullptr;
    const engine::Asset* asset = nullptr;
    if (reader.FindCachedAsset(guid, fitsField, asset)) return asset;
    asset = reader.Assets() ? reader.Assets()->FindByGuid(std::string(guid)) : nullptr;
    if (!asset || !IsUnder(asset->ResourcePath(), row.folder) || !row.isRowClass(asset) || !fitsField(asset)) {
        // Once per guid and read: a missing asset named a thousand times is one fault.
        engine::Log::Error(std::string("AssetConverter: Could not find type of ") + row.className + " with guid " +
                           std::string(guid));
        asset = nullptr;
    }
    // A failed lookup is cached as null too, so the next read of this guid for the same field
    // check returns above without another search or log line.
    reader.CacheAsset(guid, fitsField, asset);
    return asset;
}

}  // namespace canopy
