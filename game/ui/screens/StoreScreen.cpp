/*
 * Shows one store at a time and turns clicks on its panel into signals. Show(entity) remembers the
 * store, listens for changes to its slots, fills in the keeper and refreshes; Refresh updates the
 * tiles and the coins, and Update rewrites the countdown and the restock price. The button
 * connections last from Awake to OnDestroy, the store's only from Show(entity) to OnHide. The
 * store is held by a plain pointer and not owned, so it must outlive its use here.
 */
#include "game/ui/screens/StoreScreen.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBinder.h"
#include "game/core/AssetReferences.h"
#include "game/core/StringHelper.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemType.h"
#include "game/economy/MonetizationHelper.h"
#include "game/economy/StoreEntity.h"
#include "game/economy/StoreEntityType.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// Writes only a text that differs, so the calls Update makes do not set the same text again and
// again. An unbound field is skipped.
void SetText(const engine::Handle<engine::Text>& field, const std::string& text) {
    if (engine::Text* shown = field.Get(); shown && shown->GetText() != text) shown->SetText(text);
}

std::string TextOf(const engine::Handle<engine::Text>& field) {
    const engine::Text* shown = field.Get();
    return shown ? shown->GetText() : std::string();
}

}  // namespace

// Joins the STORE name, an underscore and the store's translated title, so the result depends on
// the store and on the current language. Before a store is set it ends with the underscore.
std::string StoreScreen::GetScreenName() const {
    const StoreEntityType* type = storeEntity ? storeEntity->StoreEntityType() : nullptr;
    return std::string(ToString(ScreenName::STORE)) + "_" + (type ? Localization::GetTranslation(type->Title) : std::string());
}

void StoreScreen::BindNodes(engine::UiBinder& bind) {
    backgroundButton = bind.Get<AnimatedButton>("Background");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
    // The portrait is reached from below: the glyph's parent node is kept, since ShowGlyphOn is
    // given the node that holds the glyph. Without a glyph the handle stays empty.
    if (engine::Text* glyph = bind.Get<engine::Text>("Panel/Keeper/Portrait/Glyph")) characterImage = glyph->GetSceneObject().Parent();
    characterTitleTextField = bind.Get<engine::Text>("Panel/Keeper/Title");
    characterSpeechTextField = bind.Get<engine::Text>("Panel/Keeper/Speech");
    storeScreenItemTemplate = bind.Get<StoreScreenItem>("Panel/Slots/Slot");
    coinsAmountText = bind.Get<engine::Text>("Panel/Coins/Amount");
    refreshTimerTextField = bind.Get<engine::Text>("Panel/Restock/Timer");
    refreshNowButton = bind.Get<AnimatedButton>("Panel/Restock/RefreshNow");
    refreshNowPrice = bind.Get<engine::Text>("Panel/Restock/RefreshNow/Price");
}

void StoreScreen::Awake() {
    AbstractScreen<StoreScreen>::Awake();
    // The container copies the slot template, so the nodes must be bound by now. Until it exists
    // Refresh returns early and SlotTiles gives an empty list.
    buttonContainer = std::make_unique<SlotContainer>(storeScreenItemTemplate.Get());
    buttonConnections += buttonContainer->ClickSignal.Connect(this, &StoreScreen::OnBuyClicked);
    if (AnimatedButton* button = refreshNowButton.Get())
        buttonConnections += button->OnClick.Connect([this] { RefreshNowClickedSignal.Dispatch(); });
    // Both buttons raise the same signal, and the screen does not hide itself; that is left to
    // whoever listens.
    for (const engine::Handle<AnimatedButton>& handle : {closeButton, backgroundButton})
        if (AnimatedButton* button = handle.Get()) buttonConnections += button->OnClick.Connect([this] { CloseClickedSignal.Dispatch(); });
    // The Sun and coin pictures do not depend on the store, so they are set once here and not in
    // Refresh.
    if (const ItemType* sun = ItemType::HardCurrency())
        if (AnimatedButton* button = refreshNowButton.Get())
            ItemIconStyle::ShowGlyphOn(button->GetSceneObject().FindByPath("Sun"), sun->Sprite);
    const AssetReferences* references = AssetReferences::Instance();
    if (const ItemType* coin = references ? references->CoinItemType : nullptr)
        ItemIconStyle::ShowGlyphOn(GetSceneObject().FindByPath("Panel/Coins/Icon"), coin->Sprite);
}

void StoreScreen::OnDestroy() {
    AbstractScreen<StoreScreen>::OnDestroy();
    buttonConnections.Reset();
    shownConnections.Reset();
}

// Calling this with another store switches the screen over. The pointer is set first because
// ShowKeeper, Refresh and GetScreenName read it, and the old connections are dropped before new
// ones are added, so the former store no longer refreshes this panel and showing the same store
// twice does not double its handlers.
void StoreScreen::Show(StoreEntity& entity) {
    storeEntity = &entity;
    shownConnections.Reset();
    shownConnections += entity.SlotsChangedSignal.Connect([this] { Refresh(); });
    shownConnections += entity.SlotsUpgradedSignal.Connect([this] { Refresh(); });
    ShowKeeper();
    Show();
    Refresh();
}

void StoreScreen::ShowKeeper() {
    const StoreEntityType* type = storeEntity ? storeEntity->StoreEntityType() : nullptr;
    if (!type) return;
    ItemIconStyle::ShowGlyphOn(characterImage.Get(), type->CharacterThumbnail);
    SetText(characterTitleTextField, Localization::GetTranslation(type->CharacterTitle));
    SetText(characterSpeechTextField, Localization::GetTranslation(type->CharacterSpeech));
}

// Runs on Show(entity) and whenever the store reports changed or upgraded slots. Without a store
// or a container there is nothing to fill, so it returns.
void StoreScreen::Refresh() {
    if (!storeEntity || !buttonContainer) return;
    buttonContainer->UpdateContainer(storeEntity->Slots, false);
    // Named by place, so scripts and tests press the offer they mean.
    const std::vector<StoreScreenItem*>& tiles = buttonContainer->Items();
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->GetSceneObject().SetName("Slot" + std::to_string(i));
    const AssetReferences* references = AssetReferences::Instance();
    const auto& world = World::Instance();
    // Without a world or the asset references the coins read 0.
    const int coins = world && references ? world->Inventory.GetAmount(references->CoinItemType) : 0;
    SetText(coinsAmountText, std::to_string(coins));
    // Brings the timer and price up to date at once, since a change of slots may come with a new
    // restock time.
    Update();
}

// The restock price is worked out from the remaining time on each call, so it follows the
// countdown and is never kept as a value of its own.
void StoreScreen::Update() {
    if (!storeEntity) return;
    SetText(refreshTimerTextField, StringHelper::GetCountdownText(storeEntity->TimeToRefresh, 2, true));
    SetText(refreshNowPrice, std::to_string(MonetizationHelper::GetHardcurrencyFromTime(storeEntity->TimeToRefresh)));
}

void StoreScreen::OnHide() {
    GetSceneObject().SetActive(false);
    // A hidden panel must not be refreshed by its store; the next Show(entity) connects again.
    shownConnections.Reset();
}

// An empty slot or a bought offer raises nothing. Listeners receive a plain pointer without
// ownership, so they must not keep it beyond the life of the shared offer.
void StoreScreen::OnBuyClicked(const std::shared_ptr<StoreItem>& offer) {
    if (offer && !offer->IsBought) BuyItemClickedSignal.Dispatch(offer.get());
}

// The static empty list gives the returned reference something lasting to point to before Awake
// has built the container.
const std::vector<StoreScreenItem*>& StoreScreen::SlotTiles() const {
    static const std::vector<StoreScreenItem*> none;
    return buttonContainer ? buttonContainer->Items() : none;
}

std::string StoreScreen::CoinsText() const { return TextOf(coinsAmountText); }
std::string StoreScreen::TimerText() const { return TextOf(refreshTimerTextField); }
std::string StoreScreen::RefreshPriceText() const { return TextOf(refreshNowPrice); }

}  // namespace canopy
