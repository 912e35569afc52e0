#pragma once
// A reward's icon and amount ("+5", or "5" without the plus sign); for an
// item reward it can mark the amount when the inventory holds too little.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/economy/IReward.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class RewardWidget : public Listwright::ContainerItem<std::shared_ptr<IReward>> {
public:
    // authored
    bool includePlusSign = true;
    engine::Vector4 notEnoughResourceColor{0.85f, 0.20f, 0.15f, 1.0f};

    void OnSetup(const std::shared_ptr<IReward>& reward) override;
    void OnDispose() override {}
    // Item rewards only: the normal colour when held, else the short one.
    void CheckResourcesInInventory();
    std::string AmountText() const;
    engine::Vector4 AmountColor() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    void Bind();

    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::UiImage> iconImage;
    engine::Vector4 normalColor{1.0f};
};

}  // namespace canopy
