/*
 * Loads the pack table from the assets and finds entries by product. Read fills the list that
 * GetIAPData searches.
 */
#include "game/services/IAPLibrary.h"

#include <optional>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

const IAPLibrary* IAPLibrary::Instance() {
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    // Without a runtime there are no assets to ask, so callers must handle null.
    return runtime ? runtime->Assets().Load<IAPLibrary>(RESOURCE_PATH) : nullptr;
}

const IAPLibrary::IAPData* IAPLibrary::GetIAPData(canopy::ProductID product) {
    const IAPLibrary* library = Instance();
    if (!library) return nullptr;
    // Scans in list order, so the first of two entries for one product wins. The returned pointer
    // leads into the list and holds only while the list is unchanged.
    for (const IAPData& data : library->iaps)
        if (data.ProductID == product) return &data;
    return nullptr;
}

void IAPLibrary::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    const auto productNamed = [](const std::string& name) -> std::optional<canopy::ProductID> {
        const canopy::ProductID product = ProductIdFromText(name);
        // Turns none into an empty optional, so a text that maps to none counts as no match.
        if (product == canopy::ProductID::none) return std::nullopt;
        return product;
    };
    reader.Records(data, "iaps", "a list of packs", "a pack", iaps,
                   [&](const nlohmann::json& record, const std::string&, IAPData& pack) {
                       reader.ReadName(record, "ProductID", pack.ProductID, productNamed, "product");
                       // A record without these fields gets 0 suns, 0 trees and no picture.
                       pack.Suns = reader.Value(record, "Suns", 0);
                       pack.RealLifeTrees = reader.Value(record, "RealLifeTrees", 0.0f);
                       pack.TreesSprite = reader.Value(record, "TreesSprite", "");
                   });
}

}  // namespace canopy
