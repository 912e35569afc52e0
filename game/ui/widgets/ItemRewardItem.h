#pragma once
// The tile of one item and amount (a cost or a reward): the item's icon and
// either the amount or the owned count over it, the owned count marked red
// when short, with a find-resource button while short.

#include <string>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/economy/ItemReward.h"
#include "game/ui/lists/Listwright/ContainerItem.h"
#include "game/ui/lists/Listwright/FastContainer.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class ItemType;

class ItemRewardItem : public Listwright::ContainerItem<ItemReward> {
public:
    Signal<const ItemType*> FindResourceClickedSignal;

    // authored
    std::string beforeChar;
    std::string afterChar;
    bool showCurrentInventoryCount = false;
    bool colorMissingItemTypes = false;

    void OnSetup(const ItemReward& reward) override;
    void OnDispose() override {}
    // Rewrites the amount and the find button from the inventory now.
    void UpdateValues();
    std::string AmountText() const;
    bool IsFindButtonShown() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnDestroy() override;

private:
    void Bind();
    void OnFindResourceButtonClicked();

    bool bound = false;
    engine::Handle<engine::Text> amountTextfield;
    engine::Handle<engine::UiImage> resourceImage;
    engine::Handle<AnimatedButton> findResourceButton;
    engine::ScopedConnection findResourceClick;
};

// The tiles of a list of items and amounts, one per pair in list order.
using ItemRewardContainer = Listwright::FastContainer<ItemRewardItem, ItemReward>;

}  // namespace canopy
