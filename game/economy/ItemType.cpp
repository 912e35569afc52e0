#include "game/economy/ItemType.h"

namespace canopy {

void ItemType::Read(const nlohmann::json& /*data*/, engine::AssetReader& /*reader*/) {}

}  // namespace canopy
