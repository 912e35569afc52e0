#pragma once
// Tuning of hard currency, authored as the resource "HardCurrencyBalancing".

#include "game/core/SerializableType.h"

namespace canopy {

class HardCurrencyBalancing : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "HardCurrencyBalancing";

    static const HardCurrencyBalancing* Instance();

    // Hard currency a new game starts with.
    int StartUpHardCurrency = 0;
    // Hard currency paid for a completed fact collection.
    int FactablesCollectionReward = 0;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
