#pragma once
// The decoration catalogue: a tile per type of the decoration library, in
// its order, made anew at every show. A pressable tile raises
// DecorationClickedSignal with its type; the background and the close
// button raise CloseClickedSignal. Showing it ends the tutorial hint that
// points at the catalogue (decorationTutorialKey).
//
// Nodes: "Background", "Panel/CloseButton" (AnimatedButtons), "Panel/Title",
// "Panel/Items/Item" (the hidden tile, a DecorationScreenItem). Tiles are
// named after their decoration asset ("WoodenBench").

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/ProgressionKey.h"
#include "game/core/Signal.h"
#include "game/ui/lists/AnimatedButtonContainer.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/screens/DecorationScreenItem.h"

namespace canopy {

class AnimatedButton;

class DecorationScreen : public AbstractScreen<DecorationScreen> {
public:
    using ItemContainer = AnimatedButtonContainer<DecorationScreenItem, const DecorationType*>;
    static constexpr int COLUMNS = 3;

    Signal<const DecorationType*> DecorationClickedSignal;
    Signal<> CloseClickedSignal;

    ProgressionKey decorationTutorialKey;

    const std::vector<DecorationScreenItem*>& Tiles() const;
    DecorationScreenItem* TileOf(const DecorationType* type) const;

    std::string GetScreenName() const override { return std::string(ToString(ScreenName::DECORATIONS)); }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    void PlaceTiles();
    void OnClose() { CloseClickedSignal.Dispatch(); }

    engine::Handle<AnimatedButton> backgroundButton;
    engine::Handle<AnimatedButton> closeButton;
    engine::Handle<DecorationScreenItem> itemTemplate;
    std::unique_ptr<ItemContainer> container;
    engine::ConnectionGroup clicks;
};

}  // namespace canopy
