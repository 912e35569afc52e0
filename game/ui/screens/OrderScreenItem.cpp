/*
 * Draws one order line as a row and plays an effect when that line is completed. OnSetup looks up
 * the nodes once, writes the line's state into them and connects to the line and the find button;
 * OnDispose cuts those connections so the row can serve another line. The inventory is read only
 * during setup, so a change in stock shows after the next OnSetup.
 */
#include "game/ui/screens/OrderScreenItem.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/ScreenHelper.h"
#include "game/economy/ItemType.h"
#include "game/economy/OrderItem.h"
#include "game/ui/screens/UIEffectsScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/World.h"

namespace canopy {

namespace {

engine::SceneObject* Child(engine::SceneObject& root, const char* path) { return root.FindByPath(path); }

// A missing node and a node without the component both give an empty handle, which the users of
// these fields test through Get.
template <class T> engine::Handle<T> ComponentAt(engine::SceneObject& root, const char* path) {
    engine::SceneObject* node = Child(root, path);
    return engine::Handle<T>(node ? node->GetComponent<T>() : nullptr);
}

void SetActive(const engine::Handle<engine::SceneObject>& node, bool active) {
    if (engine::SceneObject* object = node.Get()) object->SetActive(active);
}

}  // namespace

void OrderScreenItem::Bind() {
    // A row may be set up many times while its nodes stay the same, so the lookup runs once.
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    icon = ComponentAt<engine::UiImage>(root, "Icon");
    amount = ComponentAt<engine::Text>(root, "Amount");
    deliver = Child(root, "Deliver");
    findButton = ComponentAt<AnimatedButton>(root, "Find");
    checkmark = Child(root, "Check");
    dropLocator = Child(root, "DropLocator");
    // The deliver button is the row's button, whatever comes first below it.
    button = ComponentAt<AnimatedButton>(root, "Deliver");
}

void OrderScreenItem::OnSetup(OrderItem* const& item) {
    Bind();
    if (!item) return;
    const World* world = World::Instance().get();
    // With no world the player counts as owning nothing, so a line that needs at least one item is
    // short.
    const int owned = world ? world->Inventory.GetAmount(item->ItemType) : 0;
    // With 3 owned and 5 needed the text is "3/5" in the insufficient colour and the find button
    // shows. With 5 owned it is "5/5" in the other colour and the find button is hidden, since an
    // equal amount is enough.
    const bool shortOf = owned < item->Amount;
    if (engine::Text* text = amount.Get()) {
        text->SetText(std::to_string(owned) + "/" + std::to_string(item->Amount));
        text->color = shortOf ? INSUFFICIENT_COLOR : SUFFICIENT_COLOR;
        // A completed line hides its amount, deliver and find nodes and leaves the check mark,
        // whatever the stock is.
        text->GetSceneObject().SetActive(!item->IsCompleted);
    }
    ItemIconStyle::Apply(icon.Get(), item->ItemType ? item->ItemType->Sprite : std::string());
    SetActive(deliver, !item->IsCompleted);
    SetActive(checkmark, item->IsCompleted);
    if (AnimatedButton* find = findButton.Get()) find->GetSceneObject().SetActive(!item->IsCompleted && shortOf);
    itemCompleted = item->OrderItemCompletedSignal.Connect(this, &OrderScreenItem::OnItemCompleted);
    if (AnimatedButton* find = findButton.Get())
        findClick = find->OnClick.Connect(this, &OrderScreenItem::OnFindResourceButtonClicked);
}

// The order line can go on living after the row stops showing it. If the row stayed connected, it
// would react to the completion of a line that is no longer its own.
void OrderScreenItem::OnDispose() {
    itemCompleted.Reset();
    findClick.Reset();
}

void OrderScreenItem::OnDestroy() {
    OnDispose();
    AnimatedButtonContainerItem<OrderItem*>::OnDestroy();
}

void OrderScreenItem::OnFindResourceButtonClicked() {
    if (Data) FindResourceClickedSignal.Dispatch(Data->ItemType);
}

// Only starts the effect; the check mark and the hidden buttons come from the next OnSetup. If the
// camera, the effects screen, the rectangle or the line is missing, the effect is skipped and
// nothing else changes.
void OrderScreenItem::OnItemCompleted() {
    const engine::Camera* camera = engine::Camera::Main();
    UIEffectsScreen* effects = UIEffectsScreen::Existing();
    engine::SceneObject* locator = dropLocator.Get() ? dropLocator.Get() : &GetSceneObject();
    const auto* rect = locator->GetComponent<engine::RectTransform>();
    if (!camera || !effects || !rect || !Data) return;
    // Where the row stands on screen, down on the ground.
    const engine::Vector3 viewport = camera->ScreenToViewportPoint(engine::Vector3(rect->ScreenCenter(), 0.0f));
    // Passes the line's full needed amount, not what the player owned when the row was drawn.
    effects->PlayDropItemEffect(Data->ItemType, Data->Amount,
                                ScreenHelper::ViewportToWorldPosition(engine::Vector2(viewport.x, viewport.y)));
}

std::string OrderScreenItem::AmountText() const {
    const engine::Text* text = amount.Get();
    return text ? text->GetText() : std::string();
}

engine::Vector4 OrderScreenItem::AmountColor() const {
    const engine::Text* text = amount.Get();
    // With no text field the result equals neither of the row's two colours, so it cannot be taken
    // for one of them.
    return text ? text->color : engine::Vector4(0.0f);
}

}  // namespace canopy
