/*
 * Fills the decoration catalogue from the library and passes presses on as signals. Awake builds
 * the tile container from the hidden template and connects the clicks; OnShow then rebuilds the
 * tiles and lays them out by hand in a grid, so a show without a container or a library leaves the
 * tiles as they were. The connections to the buttons and the container are held in one group until
 * OnDestroy.
 */
#include "game/ui/screens/DecorationScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/world/DecorationLibrary.h"
#include "game/world/DecorationType.h"
#include "game/world/World.h"

namespace canopy {

void DecorationScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    if (std::string guid; context.ReadGuid(fields, "decorationTutorialKey", guid)) decorationTutorialKey = ProgressionKey(guid);
}

void DecorationScreen::BindNodes(engine::UiBinder& bind) {
    backgroundButton = bind.Get<AnimatedButton>("Background");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
    itemTemplate = bind.Get<DecorationScreenItem>("Panel/Items/Item");
    if (engine::Text* title = bind.Get<engine::Text>("Panel/Title"))
        title->SetText(Localization::GetTranslation("UI/Screen/Decorations/Title"));
}

void DecorationScreen::Awake() {
    AbstractScreen<DecorationScreen>::Awake();
    if (DecorationScreenItem* tile = itemTemplate.Get()) {
        // Without a template tile the container stays null, and OnShow and Tiles both check for
        // that.
        container = std::make_unique<ItemContainer>(tile);
        container->ItemAddedCallback = [](DecorationScreenItem* item) {
            // Named after its asset, so scripts and tests find the tile.
            if (item->Data) item->GetSceneObject().SetName(item->Data->Name());
        };
        clicks += container->ClickSignal.Connect(
            [this](const DecorationType* const& type) { DecorationClickedSignal.Dispatch(type); });
    }
    for (const engine::Handle<AnimatedButton>& handle : {backgroundButton, closeButton})
        if (AnimatedButton* button = handle.Get()) clicks += button->OnClick.Connect(this, &DecorationScreen::OnClose);
}

void DecorationScreen::OnDestroy() {
    AbstractScreen<DecorationScreen>::OnDestroy();
    // The connected handlers point at this screen, so they are dropped with it.
    clicks.Reset();
}

void DecorationScreen::OnShow() {
    GetSceneObject().SetActive(true);
    const DecorationLibrary* library = DecorationLibrary::Instance();
    if (container && library) {
        // Cleared first, so the tiles follow the library's order.
        container->UpdateContainer(library->List, true);
        // Positions the items the container holds now, so it has to follow the update.
        PlaceTiles();
    }
    // Runs even when no tile could be made.
    if (const auto& world = World::Instance()) world->Progression.RemoveKey(decorationTutorialKey);
}

void DecorationScreen::PlaceTiles() {
    const DecorationScreenItem* tile = itemTemplate.Get();
    const engine::RectTransform* shape = tile ? tile->GetComponent<engine::RectTransform>() : nullptr;
    if (!shape) return;
    // One grid step is the template's size plus a gap of 12.
    const engine::Vector2 step = shape->sizeDelta + engine::Vector2(12.0f);
    const std::vector<DecorationScreenItem*>& tiles = Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        auto* rect = tiles[i]->GetComponent<engine::RectTransform>();
        // With 3 columns, tile 4 gets column 1 and row 1: one step right and one step down, as y
        // falls towards the bottom.
        const auto column = static_cast<float>(i % COLUMNS);
        const auto row = static_cast<float>(i / COLUMNS);
        if (rect) rect->anchoredPosition = shape->anchoredPosition + engine::Vector2(column * step.x, -row * step.y);
    }
}

const std::vector<DecorationScreenItem*>& DecorationScreen::Tiles() const {
    // A static empty list, so the returned reference stays valid when there is no container.
    static const std::vector<DecorationScreenItem*> none;
    return container ? container->Items() : none;
}

DecorationScreenItem* DecorationScreen::TileOf(const DecorationType* type) const {
    for (DecorationScreenItem* tile : Tiles())
        if (tile->Data == type) return tile;
    // Reached when the type has no tile, for example before the first show.
    return nullptr;
}

}  // namespace canopy
