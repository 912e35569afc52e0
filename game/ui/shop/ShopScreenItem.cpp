#include "game/ui/shop/ShopScreenItem.h"

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/services/IAPLibrary.h"
#include "game/services/InAppPurchasing.h"
#include "game/ui/shop/ShopScreenItemComponent.h"
#include "game/ui/shop/ShopTreeCount.h"

namespace canopy {
namespace {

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
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    sunsTextField = PartAt<engine::Text>(root, "Suns");
    priceTextField = PartAt<engine::Text>(root, "Price/Text");
    treeCountTextField = PartAt<engine::Text>(root, "Trees");
    treesImage = PartAt<engine::UiImage>(root, "TreesImage");
}

void ShopScreenItem::OnSetup(const ProductID& product) {
    BindParts();
    ShowPrice();
    const IAPLibrary::IAPData* data = IAPLibrary::GetIAPData(product);
    SetText(sunsTextField, std::to_string(data ? data->Suns : 0));
    if (treeCountTextField.Get())
        SetText(treeCountTextField, ShopTreeCount::Readable(ShopTreeCount::TileText(data ? data->RealLifeTrees : 0.0f)));
    if (engine::UiImage* image = treesImage.Get(); image && data) image->sprite = data->TreesSprite;
    std::vector<ShopScreenItemComponent*> parts;
    GetSceneObject().GetComponentsInChildren(parts, true);
    for (ShopScreenItemComponent* part : parts) part->UpdateVisibility(product);
}

void ShopScreenItem::OnEnable() {
    if (bound) ShowPrice();
}

void ShopScreenItem::ShowPrice() {
    SetText(priceTextField, InAppPurchasing::Service().GetLocalizedPrice(Data, true));
}

std::string ShopScreenItem::SunsText() const { return TextOf(sunsTextField); }
std::string ShopScreenItem::PriceText() const { return TextOf(priceTextField); }
std::string ShopScreenItem::TreesText() const { return TextOf(treeCountTextField); }

}  // namespace canopy
