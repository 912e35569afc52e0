/*
 * Lets the player pick how many of a stack to delete, and reports the pick by signal without
 * touching the inventory. Show takes the type, the count and the tile to follow; the plus and
 * minus buttons then move the choice, and LateUpdate keeps the chooser beside its tile. The count
 * is the one passed to Show, so a later change in the inventory does not move the upper limit.
 */
#include "game/ui/screens/InventoryDeleteWidget.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ItemType.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"

namespace canopy {

int InventoryDeleteWidget::Stepped(int selected, int step, int owned) {
    // With 5 owned, a step up from 5 stays 5 and a step down from 0 stays 0. A negative count is
    // taken as 0, since clamp needs its lower bound not to exceed the upper one.
    return std::clamp(selected + step, 0, std::max(0, owned));
}

void InventoryDeleteWidget::Bind() {
    // Authored hidden, so the first show may come before Awake.
    if (bound) return;
    // Both Awake and Show come here; connecting twice would make one press step by two.
    bound = true;
    engine::UiBinder bind(GetSceneObject());
    headerTextfield = bind.Get<engine::Text>("Header");
    resourceImage = bind.Get<engine::UiImage>("Icon");
    amountTextfield = bind.Get<engine::Text>("Amount");
    if (auto* button = bind.Get<AnimatedButton>("AddButton"))
        buttonClicks += button->OnClick.Connect(this, &InventoryDeleteWidget::OnAddClicked);
    if (auto* button = bind.Get<AnimatedButton>("RemoveButton"))
        buttonClicks += button->OnClick.Connect(this, &InventoryDeleteWidget::OnRemoveClicked);
    if (auto* button = bind.Get<AnimatedButton>("DeleteButton"))
        buttonClicks += button->OnClick.Connect(this, &InventoryDeleteWidget::OnDeleteClicked);
}

void InventoryDeleteWidget::Show(const ItemType* itemType, int held, engine::RectTransform* follow) {
    Bind();
    type = itemType;
    owned = held;
    followTrans = follow;
    // Holding 5 starts at 3, holding 1 starts at 1, and holding none at 0.
    selectedAmount = (std::max(0, held) + 1) / 2;
    if (engine::Text* header = headerTextfield.Get())
        header->SetText(type ? Localization::GetTranslation(type->Title) : std::string());
    ItemIconStyle::Apply(resourceImage.Get(), type ? type->Sprite : std::string());
    ShowAmount();
    engine::SceneObject& object = GetSceneObject();
    // Drawn over every tile, also those made after it.
    if (engine::SceneObject* parent = object.Parent()) object.SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
    object.SetActive(true);
    // Placed at once, so it does not appear for a frame where it was last opened.
    LateUpdate();
}

void InventoryDeleteWidget::Hide() { GetSceneObject().SetActive(false); }

bool InventoryDeleteWidget::IsShowing() const { return GetSceneObject().ActiveSelf(); }

void InventoryDeleteWidget::Step(int step) {
    selectedAmount = Stepped(selectedAmount, step, owned);
    ShowAmount();
}

void InventoryDeleteWidget::OnDeleteClicked() {
    // Hidden before the signal, so a listener that opens it again is not undone. Hiding keeps the
    // type and the amount, which the signal still needs.
    Hide();
    DeleteClickedSignal.Dispatch(type, selectedAmount);
}

void InventoryDeleteWidget::ShowAmount() {
    if (engine::Text* text = amountTextfield.Get()) text->SetText("x" + std::to_string(selectedAmount));
}

void InventoryDeleteWidget::LateUpdate() {
    // A sibling of the tiles: it sits just below the tile it was opened on,
    // or just above it in the lower half of the list.
    const engine::RectTransform* tile = followTrans.Get();
    auto* own = GetComponent<engine::RectTransform>();
    if (!tile || !own) return;
    const engine::SceneObject* parent = GetSceneObject().Parent();
    const auto* list = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // The y values fall downwards: a tile at -100 with height 80 gives -172, which overlaps the
    // tile's lower edge by 8.
    const float below = tile->anchoredPosition.y - tile->sizeDelta.y + 8.0f;
    // In a list 400 high, a tile at -250 counts as the lower half, since 250 is more than 200.
    const bool lowerHalf = list && -tile->anchoredPosition.y > list->Size().y * 0.5f;
    // The furthest x that keeps a margin of 8 at the right: a list 400 wide and a chooser 150 wide
    // give 242. Without a list the tile's own x is used.
    const float right = list ? list->Size().x - own->sizeDelta.x - 8.0f : tile->anchoredPosition.x;
    own->anchoredPosition = engine::Vector2(std::min(tile->anchoredPosition.x, right),
                                            lowerHalf ? tile->anchoredPosition.y + own->sizeDelta.y - 8.0f : below);
}

}  // namespace canopy
