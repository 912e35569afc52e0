/*
 * Shows the amount a tree needs and colours it by what the inventory holds. Setup works out the
 * amount and the position once and stores them, then subscribes to the current world's inventory,
 * whose changes recolour the text. The late update places the icon from the stored position. The
 * subscription ends on dispose or destroy and is made anew by the next setup.
 */
#include "game/ui/worldicons/WaterWorldIcon.h"

#include "engine/render/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/AssetReferences.h"
#include "game/economy/ItemType.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/ui/worldicons/IconGlyph.h"
#include "game/ui/worldicons/WorldPointPlacement.h"
#include "game/views/EntityView.h"
#include "game/views/JobEntityView.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"

namespace canopy {

void WaterWorldIcon::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    AnimatedButtonContainerItem<TreeEntity*>::ReadFields(fields, context);
    context.ReadColor(fields, "colorSufficientResource", colorSufficientResource);
}

void WaterWorldIcon::OnSetup(TreeEntity* const& tree) {
    // The text is looked up once and kept, so an icon set up again for another tree reuses it.
    if (!amountText.Get())
        if (engine::SceneObject* node = GetSceneObject().FindByPath("Amount")) amountText = node->GetComponent<engine::Text>();
    // Back to zero first, or a tree without a type, job or requirements would show the amount of
    // the tree before it.
    amountNeeded = 0;
    if (tree && tree->Type && tree->Type->GrowFruitJobType) {
        const std::vector<ItemReward> needs = tree->Type->GrowFruitJobType->Requirements();
        // Only the first requirement counts; any further ones are not shown or checked.
        if (!needs.empty()) amountNeeded = needs.front().Amount();
    }
    const JobEntityView* view = tree ? EntityView::FindView(tree) : nullptr;
    const engine::SceneObject* target = view ? view->JobTarget() : nullptr;
    // Taken once: a target that moves later is not followed until the next setup.
    worldPosition = target ? target->WorldPosition() : engine::Vector3(0.0f);
    WorldPointPlacement::NameAfterTarget(GetSceneObject(), "WaterIcon", target);
    if (engine::Text* text = amountText.Get()) text->SetText(std::to_string(amountNeeded));
    ShowWaterGlyph();
    // The old connection goes before the world is asked for, so with no world the icon listens to
    // nothing instead of to a former inventory.
    inventoryChanges.Reset();
    if (const auto& world = World::Instance())
        inventoryChanges = world->Inventory.InventoryChangedSignal.Connect(this, &WaterWorldIcon::OnInventoryChanged);
    // The signal reports only changes, so the first colour has to be set here, after amountNeeded
    // is known.
    UpdateColors();
}

// Without asset references or a water sprite name, the template's own picture stays.
void WaterWorldIcon::ShowWaterGlyph() {
    const AssetReferences* references = AssetReferences::Instance();
    if (!references || references->WaterIcon.empty()) return;
    engine::SceneObject* picture = GetSceneObject().FindByPath("Image");
    engine::SceneObject* glyph = GetSceneObject().FindByPath("Glyph");
    ItemIconStyle::ShowGlyph(picture ? picture->GetComponent<engine::UiImage>() : nullptr,
                             glyph ? glyph->GetComponent<engine::Text>() : nullptr, references->WaterIcon,
                             IconGlyph::Of(references->WaterIcon));
}

void WaterWorldIcon::UpdateColors() {
    engine::Text* text = amountText.Get();
    const AssetReferences* references = AssetReferences::Instance();
    const auto& world = World::Instance();
    if (!text || !world) return;
    const ItemType* water = references ? references->WaterItemType : nullptr;
    // An exact match is enough: for a need of 3, holding 3 gives the sufficient colour and holding
    // 2 the other.
    const bool enough = world->Inventory.GetAmount(water) >= amountNeeded;
    const auto insufficient = references ? engine::Color::FromHex(references->ColorInsufficientResources) : std::nullopt;
    // The fixed colour steps in both when there are no asset references and when their hex text
    // gives no colour.
    text->color = enough ? colorSufficientResource : insufficient.value_or(engine::Vector4(0.85f, 0.45f, 0.42f, 1.0f));
}

// Filters by inventory type, not by one item. The reported amount is ignored because UpdateColors
// reads the total again.
void WaterWorldIcon::OnInventoryChanged(const ItemType* itemType, int /*amount*/) {
    if (itemType && itemType->InventoryType == Inventory::InventoryType::Water) UpdateColors();
}

void WaterWorldIcon::OnDispose() { inventoryChanges.Reset(); }

void WaterWorldIcon::UpdateIconVisibility(WorldIconType visibleIconTypes) {
    GetSceneObject().SetActive(Intersects(visibleIconTypes, WorldIconType::Watering));
}

void WaterWorldIcon::LateUpdate() { WorldPointPlacement::Place(GetSceneObject(), worldPosition); }

void WaterWorldIcon::OnDestroy() {
    AnimatedButtonContainerItem<TreeEntity*>::OnDestroy();
    // Covers an icon destroyed without a dispose; resetting a second time does no harm.
    inventoryChanges.Reset();
}

}  // namespace canopy
