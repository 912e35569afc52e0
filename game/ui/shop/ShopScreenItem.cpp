/*
 * Fills a tile from its product: the sun count, tree text and tree picture come from IAPLibrary,
 * the price from the purchase service. OnSetup binds the nodes first, writes the values, then lets
 * each ShopScreenItemComponent below decide whether it shows. OnEnable repeats only the price
 * step.
 */
#include "game/ui/shop/ShopScreenItem.h"

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ItemType.h"
#include "game/services/IAPLibrary.h"
#include "game/services/InAppPurchasing.h"
#include "game/ui/shop/ShopScreenItemComponent.h"
#include "game/ui/shop/ShopTreeCount.h"
#include "game/ui/widgets/ItemIconStyle.h"

namespace canopy {
namespace {

// A missing node or component gives an empty handle, which TextOf and SetText accept, so callers
// need no check of their own.
template <class T> engine::Handle<T> PartAt(engine::SceneObject& root, const char* path) {
    engine::SceneObject* node = root.FindByPath(path);
    return engine::Handle<T>(node ? node->GetComponent<T>() : nullptr);
}

std::string TextOf(const engine::Handle<engine::Text>& field) {
    const engine::Text* text = field.Get();
    return text ? text->GetText() : std::string();
}

void SetText(const engine::Handle<engine::Text>& field, const std::string& text) {
    if (engine::Text* shown = field.Get()) shown->SetText(text);
}

}  // namespace

void ShopScreenItem::BindParts() {
    // A tile can be set up more than once; the node lookups and the sun icon are done only the
    // first time.
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    sunsTextField = PartAt<engine::Text>(root, "Suns");
    priceTextField = PartAt<engine::Text>(root, "Price/Text");
    treeCountTextField = PartAt<engine::Text>(root, "Trees");
    treesImage = PartAt<engine::UiImage>(root, "TreesImage");
    if (const ItemType* sun = ItemType::HardCurrency()) ItemIconStyle::ShowGlyphOn(root.FindByPath("Sun"), sun->Sprite);
}

void ShopScreenItem::OnSetup(const ProductID& product) {
    BindParts();
    ShowPrice();
    const IAPLibrary::IAPData* data = IAPLibrary::GetIAPData(product);
    SetText(sunsTextField, std::to_string(data ? data->Suns : 0));
    // Checked first so that a tile without a tree text does not ask for a translation.
    if (treeCountTextField.Get())
        SetText(treeCountTextField, ShopTreeCount::Readable(ShopTreeCount::TileText(data ? data->RealLifeTrees : 0.0f)));
    if (engine::UiImage* image = treesImage.Get(); image && data) image->sprite = data->TreesSprite;
    std::vector<ShopScreenItemComponent*> parts;
    // Inactive parts must be found too, since UpdateVisibility switches parts off: one hidden for
    // an earlier product has to come back when its own is shown.
    GetSceneObject().GetComponentsInChildren(parts, true);
    for (ShopScreenItemComponent* part : parts) part->UpdateVisibility(product);
}

void ShopScreenItem::OnEnable() {
    // Before the first OnSetup the price field is not bound, so there is nothing to write.
    if (bound) ShowPrice();
}

// Takes the product from Data rather than from OnSetup's argument, so Data must hold it before
// this runs.
void ShopScreenItem::ShowPrice() {
    // A store that has not started knows no price; asking would only log it.
    const IIAPService& service = InAppPurchasing::Service();
    SetText(priceTextField, service.IsInitialized() ? service.GetLocalizedPrice(Data, true) : "?");
}

std::string ShopScreenItem::SunsText() const { return TextOf(sunsTextField); }
std::string ShopScreenItem::PriceText() const { return TextOf(priceTextField); }
std::string ShopScreenItem::TreesText() const { return TextOf(treeCountTextField); }

}  // namespace canopy
