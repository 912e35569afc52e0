#pragma once
// The icon over a tree that can be watered: how much water the tree needs,
// coloured by whether the water inventory holds that much. Always of the
// kind Watering.
//
// Node: "Amount" (the text). Field: "colorSufficientResource" ("#RRGGBB").

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/ui/lists/AnimatedButtonContainerItem.h"
#include "game/ui/worldicons/IWorldIcon.h"

namespace engine {
class Text;
}

namespace canopy {

class ItemType;
class TreeEntity;

class WaterWorldIcon : public AnimatedButtonContainerItem<TreeEntity*>, public IWorldIcon {
public:
    engine::Vector4 colorSufficientResource{0.18f, 0.37f, 0.23f, 1.0f};
    int amountNeeded = 0;
    engine::Vector3 worldPosition{0.0f};

    void ShowWaterGlyph();
    void UpdateColors();
    const engine::Text* AmountText() const { return amountText.Get(); }

    void OnSetup(TreeEntity* const& tree) override;
    void OnDispose() override;

    WorldIconType GetWorldIconType() const override { return WorldIconType::Watering; }
    engine::SceneObject& IconObject() override { return GetSceneObject(); }
    engine::Vector3 GetTargetPosition() const override { return worldPosition; }
    void UpdateIconVisibility(WorldIconType visibleIconTypes) override;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnInventoryChanged(const ItemType* itemType, int amount);

    engine::Handle<engine::Text> amountText;
    // The heard inventory is the world's, and the world may be replaced.
    engine::ScopedConnection inventoryChanges;
};

}  // namespace canopy
