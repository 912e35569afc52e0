/*
 * Saves a decoration type as its guid and resolves it on loading through the decoration library,
 * which is itself loaded from the reader's assets.
 */
#include "game/save/DecorationTypeConverter.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/save/SaveReader.h"
#include "game/save/SaveWriter.h"
#include "game/world/DecorationLibrary.h"

namespace canopy {

void DecorationTypeConverter::Write(SaveWriter& writer, const DecorationType* type) {
    if (type)
        writer.Json().String(type->Guid());
    else
        writer.Json().Null();
}

const DecorationType* DecorationTypeConverter::Read(SaveReader& reader) {
    JsonReader& json = reader.Json();
    const JsonKind kind = json.Peek();
    if (kind == JsonKind::Null) {
        json.ReadNull();
        return nullptr;
    }
    // Another kind of value means a malformed save and fails the read, whereas an unknown guid
    // below only logs and gives none.
    if (kind != JsonKind::String) reader.Fail("expected the guid of a decoration type");
    const std::string guid(json.ReadString());
    if (guid.empty()) return nullptr;
    // The library of the reader's assets, which is the runtime's in the game.
    engine::AssetDatabase* assets = reader.Assets();
    // Without assets or without the library, type stays null, so a non-empty guid takes the same
    // path as one the library lacks.
    const DecorationLibrary* library = assets ? assets->Load<DecorationLibrary>(DecorationLibrary::RESOURCE_PATH) : nullptr;
    const DecorationType* type = library ? library->FindByGuid(guid) : nullptr;
    if (!type) engine::Log::Error("Deserializing DecorationType with guid " + guid + " but it could not be found");
    return type;
}

}  // namespace canopy
