/*
 * Draws one store offer on its tile. OnSetup binds the nodes on first use, then chooses between
 * the Empty and Full looks, and only a Full tile goes on to ShowOffer for its goods and price.
 * Whether the price can be paid is checked during that setup, so the tile must be set up again for
 * its colour to follow a changed inventory.
 */
#include "game/ui/screens/StoreScreenItem.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemType.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// A missing node or component gives an empty handle, so users need to test only the handle.
engine::Handle<engine::Text> TextAt(engine::SceneObject& root, const std::string& path) {
    engine::SceneObject* node = root.FindByPath(path);
    return engine::Handle<engine::Text>(node ? node->GetComponent<engine::Text>() : nullptr);
}

// Without a world nothing counts as held, and the price takes the insufficient colour.
bool Holds(const ItemReward& price) {
    const auto& world = World::Instance();
    return world && world->Inventory.Contains(price.GetItemType(), price.Amount());
}

}  // namespace

void StoreScreenItem::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    AnimatedButtonContainerItem<std::shared_ptr<StoreItem>>::ReadFields(fields, context);
    context.ReadColor(fields, "insufficientResourcesColor", insufficientResourcesColor);
}

void StoreScreenItem::BindParts() {
    // Later setups of the same tile skip the lookups and keep the state machine's list of looks as
    // first built.
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    resourceImage = root.FindByPath("Full/Icon");
    amountTextField = TextAt(root, "Full/Amount");
    costTextField = TextAt(root, "Full/Price/Cost");
    currencyImage = root.FindByPath("Full/Price/Currency");
    stateMachine.visualStates = {{FULL, {}, {root.FindByPath("Full")}}, {EMPTY, {}, {root.FindByPath("Empty")}}};
}

void StoreScreenItem::OnSetup(const std::shared_ptr<StoreItem>& offer) {
    BindParts();
    // ShowOffer dereferences the goods' type without a check, so an offer lacking one must stop
    // here, along with missing and bought offers.
    if (!offer || offer->IsBought || !offer->Reward.GetItemType()) return stateMachine.SetState(EMPTY);
    stateMachine.SetState(FULL);
    ShowOffer(*offer);
}

void StoreScreenItem::ShowOffer(const StoreItem& offer) {
    ItemIconStyle::ShowGlyphOn(resourceImage.Get(), offer.Reward.GetItemType()->Sprite);
    if (engine::Text* amount = amountTextField.Get()) amount->SetText("x" + std::to_string(offer.Reward.Amount()));
    if (engine::Text* cost = costTextField.Get()) {
        cost->SetText(std::to_string(offer.Price.Amount()));
        // Both outcomes assign a colour, because a reused tile may still carry the one from its
        // previous offer.
        cost->color = Holds(offer.Price) ? engine::Vector4(1.0f) : insufficientResourcesColor;
    }
    if (const ItemType* currency = offer.Price.GetItemType()) ItemIconStyle::ShowGlyphOn(currencyImage.Get(), currency->Sprite);
}

// A tile that has no state yet counts as not empty.
bool StoreScreenItem::ShowsEmpty() const {
    const auto state = stateMachine.CurrentStateId();
    return state && *state == EMPTY;
}

}  // namespace canopy
