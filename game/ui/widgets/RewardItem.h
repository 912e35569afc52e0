#pragma once
// The tile of one reward: its icon and amount ("5", or "5x").

#include <memory>

#include "engine/scene/Object.h"
#include "game/economy/IReward.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class RewardItem : public Listwright::ContainerItem<std::shared_ptr<IReward>> {
public:
    // authored
    bool addXToAmount = false;

    void OnSetup(const std::shared_ptr<IReward>& reward) override;
    void OnDispose() override {}
    std::string AmountText() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    engine::Handle<engine::Text> amountTextField;
    engine::Handle<engine::UiImage> resourceImage;
};

}  // namespace canopy
