#pragma once
// The small chooser over a backpack tile: how many of the stack to throw
// away. It opens at half the stack rounded up, "+" and "-" move the choice
// within 0..held, and its delete button hides it and asks for the choice
// (also 0; the state keeps a drop to what is held).
//
// Nodes below its object: Header, Icon (with a Glyph text), Amount,
// AddButton, RemoveButton, DeleteButton.

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"

namespace engine {
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class ItemType;

class InventoryDeleteWidget : public engine::Component {
public:
    Signal<const ItemType*, int> DeleteClickedSignal;

    // Opens over the tile for the item type with `owned` held.
    void Show(const ItemType* type, int owned, engine::RectTransform* follow);
    void Hide();
    bool IsShowing() const;

    const ItemType* Type() const { return type; }
    int SelectedAmount() const { return selectedAmount; }
    // Where a press of "+" (step 1) or "-" (step -1) leaves the choice.
    static int Stepped(int selected, int step, int owned);

protected:
    void Awake() override { Bind(); }
    void OnDestroy() override { buttonClicks.Reset(); }
    void LateUpdate() override;

private:
    void Bind();
    void Step(int step);
    void OnAddClicked() { Step(1); }
    void OnRemoveClicked() { Step(-1); }
    void OnDeleteClicked();
    void ShowAmount();

    bool bound = false;
    const ItemType* type = nullptr;
    int owned = 0;
    int selectedAmount = 0;
    engine::Handle<engine::RectTransform> followTrans;
    engine::Handle<engine::Text> headerTextfield;
    engine::Handle<engine::UiImage> resourceImage;
    engine::Handle<engine::Text> amountTextfield;
    engine::ConnectionGroup buttonClicks;
};

}  // namespace canopy
