#pragma once
// The data asset of one item.

#include "game/core/SerializableType.h"

namespace canopy {

class ItemType : public SerializableType {
public:
    // Whether the item can appear in the game now.
    bool IsAvailable() const { return true; }

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
