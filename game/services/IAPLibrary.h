#pragma once
// How much hard currency each pack gives and how many real trees it stands
// for (the resource "IAPLibrary").

#include <string>
#include <vector>

#include "game/core/SerializableType.h"
#include "game/services/ProductID.h"

namespace canopy {

class IAPLibrary : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "IAPLibrary";

    struct IAPData {
        canopy::ProductID ProductID = canopy::ProductID::none;
        int Suns = 0;
        float RealLifeTrees = 0.0f;
        // The picture of the trees on the shop tile; empty shows none.
        std::string TreesSprite;
    };

    static const IAPLibrary* Instance();
    // The first entry of the product, or none (also without the asset).
    static const IAPData* GetIAPData(ProductID product);

    std::vector<IAPData> iaps;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
