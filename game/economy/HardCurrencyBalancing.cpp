#include "game/economy/HardCurrencyBalancing.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

const HardCurrencyBalancing* HardCurrencyBalancing::Instance() {
    return engine::Runtime::Current().Assets().Load<HardCurrencyBalancing>(RESOURCE_PATH);
}

void HardCurrencyBalancing::Read(const nlohmann::json& data, engine::AssetReader& /*reader*/) {
    const auto found = data.find("StartUpHardCurrency");
    if (found != data.end() && found->is_number_integer()) StartUpHardCurrency = found->get<int>();
}

}  // namespace canopy
