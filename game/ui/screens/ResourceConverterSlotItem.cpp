/*
 * Shows one converter slot by polling it: Update calls Refresh each frame, which reads the queue
 * entry at the tile's index and sets size, icon, texts and buttons to match. Because it runs so
 * often, most writes are made only when the value differs. The screen has to hand over the
 * converter first; until then Refresh leaves the tile as it is.
 */
#include "game/ui/screens/ResourceConverterSlotItem.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/Text.h"
#include "game/core/StringHelper.h"
#include "game/economy/ItemType.h"
#include "game/economy/MonetizationHelper.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/ItemIconStyle.h"

namespace canopy {

namespace {

// A missing node or component gives an empty handle, which the users of these parts test for, so a
// tile laid out without a timer, say, still works.
template <class T> engine::Handle<T> PartOf(engine::SceneObject& root, const std::string& path) {
    engine::SceneObject* node = root.FindByPath(path);
    return engine::Handle<T>(node ? node->GetComponent<T>() : nullptr);
}

void SetText(const engine::Handle<engine::Text>& field, const std::string& text) {
    if (engine::Text* shown = field.Get(); shown && shown->GetText() != text) shown->SetText(text);
}

}  // namespace

// Called from both Start and OnSetup, so the parts are there whichever runs first; the flag makes
// the second call free.
void ResourceConverterSlotItem::BindParts() {
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    if (!button.Get()) button = PartOf<AnimatedButton>(root, "Button");
    icon = PartOf<engine::UiImage>(root, "Icon");
    title = PartOf<engine::Text>(root, "Title");
    timer = PartOf<engine::Text>(root, "Timer");
    speedUp = root.FindByPath("SpeedUp");
    price = PartOf<engine::Text>(root, "SpeedUp/Price");
    if (const ItemType* sun = ItemType::HardCurrency()) ItemIconStyle::ShowGlyphOn(root.FindByPath("SpeedUp/Sun"), sun->Sprite);
}

void ResourceConverterSlotItem::Start() {
    // Comes before the base Start so that the inherited button is already set when that runs.
    BindParts();
    AnimatedButtonContainerItem<std::size_t>::Start();
    if (AnimatedButton* speed = PartOf<AnimatedButton>(GetSceneObject(), "SpeedUp").Get())
        speedUpClick = speed->OnClick.Connect(this, &ResourceConverterSlotItem::OnSpeedUpButtonClicked);
}

void ResourceConverterSlotItem::OnSetup(const std::size_t& /*slot*/) {
    BindParts();
    Refresh();
}

void ResourceConverterSlotItem::Refresh() {
    // The queue can be shorter than this tile's index, for instance after a change of converter,
    // so the index is checked on each pass.
    if (!converter || this->Data >= converter->Queue().size()) return;
    const ResourceConverterEntity::QueueItem& slot = converter->Queue()[this->Data];
    const bool empty = slot.IsEmpty();
    const bool done = !empty && slot.IsComplete();
    GetSceneObject().localScale = engine::Vector3(empty ? SMALL_SCALE : BIG_SCALE);
    if (engine::UiImage* image = icon.Get()) {
        // The glyph is redrawn only for a new product. The comparison needs the previous one, so
        // shownProduct is updated after it.
        if (!empty && shownProduct != slot.ItemType) ItemIconStyle::ShowGlyphOn(&image->GetSceneObject(), slot.ItemType->Sprite);
        image->GetSceneObject().SetActive(!empty);
    }
    shownProduct = slot.ItemType;
    SetText(title, empty ? Localization::GetTranslation("UI/Screen/ResourceConverter/EmptySlot")
                         : Localization::GetTranslation(slot.ItemType->Title));
    // Done is tested first, then empty; what remains is running and shows the countdown.
    SetText(timer, done ? Localization::GetTranslation("UI/Screen/ResourceConverter/Done")
                   : empty ? std::string()
                           : StringHelper::GetCountdownText(slot.TimeLeft, 2, true));
    if (engine::SceneObject* speed = speedUp.Get(); speed && speed->ActiveSelf() != (!empty && !done))
        speed->SetActive(!empty && !done);
    SetText(price, std::to_string(MonetizationHelper::GetHardcurrencyFromTime(slot.TimeLeft)));
    // The tile's own button takes presses only when the product is finished; while it runs, the
    // speed-up button is shown instead.
    if (AnimatedButton* own = button.Get(); own && own->IsInteractable() != done) own->SetIsInteractable(done);
}

}  // namespace canopy
