/*
 * Runs a list tile whose picture can be pulled out and dropped, while other drags scroll the list.
 * A press pops the picture and shows the info bubble. Drag events go to the parent scroll view
 * until TakesOut accepts the movement; from then on TakeOut has moved the picture to another
 * parent and FollowPointer places it. Release and drag end both go through Drop, and
 * isDraggingSeed makes sure the drop is reported once.
 */
#include "game/ui/widgets/DraggableItemWidget.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/ItemType.h"
#include "game/ui/widgets/AlertWidget.h"
#include "game/ui/widgets/DraggableItemInfoWidget.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/World.h"

namespace canopy {

namespace {

using widget_parts::PartOf;
using widget_parts::SetText;

}  // namespace

// The distance test comes before the division by it. For direction (0, 1) and a move of (30, 40),
// the distance is 50, the unit move (0.6, 0.8) and the alignment 0.8; a move of (30, -40) gives
// the same. A direction with no x or y part refuses every pull.
bool DraggableItemWidget::TakesOut(engine::Vector2 pressPoint, engine::Vector2 pointer, engine::Vector3 direction) {
    const engine::Vector2 moved = pointer - pressPoint;
    const float distance = glm::length(moved);
    if (distance <= TAKE_OUT_DISTANCE) return false;
    const engine::Vector2 axis(direction.x, direction.y);
    if (glm::length(axis) <= 0.0f) return false;
    // Either way along the axis: a seed may be pulled up or down.
    return std::abs(glm::dot(moved / distance, glm::normalize(axis))) > TAKE_OUT_ALIGNMENT;
}

void DraggableItemWidget::BindParts() {
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    draggableTransform = root.FindByPath("Draggable");
    // Without a Draggable node the whole tile stands in: it still pops when pressed, but TakeOut
    // refuses to pull it from the list.
    if (!draggableTransform.Get()) draggableTransform = &root;
    image = PartOf<engine::UiImage>(root, "Draggable/Icon");
    countText = PartOf<engine::Text>(root, "Count/Text");
    infoWidget = PartOf<DraggableItemInfoWidget>(root, "Info");
    badge = root.FindByPath("Badge");
    alertWidget = PartOf<AlertWidget>(root, "Badge");
    // The search starts at the parent, so a scroll view on the tile itself is not taken.
    parentScrollRect = root.Parent() ? root.Parent()->GetComponentInParent<engine::ScrollView>(true) : nullptr;
}

void DraggableItemWidget::OnSetup(const ContainerData& data) {
    BindParts();
    const ItemType* item = data.ItemType;
    if (engine::UiImage* icon = image.Get()) {
        ItemIconStyle::Apply(icon, item ? item->Sprite : std::string());
        icon->SetAlpha(data.LowOpacity ? 0.5f : 1.0f);
    }
    // Both handles come from the Badge node. An AlertWidget there decides how the badge shows; a
    // plain node is just switched on or off.
    if (AlertWidget* alert = alertWidget.Get())
        alert->SetNotification(data.ShowNotificationIcon);
    else if (engine::SceneObject* shown = badge.Get())
        shown->SetActive(data.ShowNotificationIcon);
    // Counts as 0 when the tile has no item or no world exists yet.
    const int owned = item && World::Exists() ? World::Instance()->Inventory.GetAmount(item) : 0;
    SetText(countText, "x" + std::to_string(owned));
    if (DraggableItemInfoWidget* info = infoWidget.Get()) info->Setup(data);
}

void DraggableItemWidget::OnDispose() {
    // A tile being disposed must not leave a tween running on its picture.
    if (engine::SceneObject* moving = draggableTransform.Get()) GetRuntime().Tweens().KillTweensOf(*moving);
}

float DraggableItemWidget::IconAlpha() const {
    const engine::UiImage* icon = image.Get();
    return icon ? icon->Alpha() : 1.0f;
}

bool DraggableItemWidget::IsBadgeShown() const {
    if (const AlertWidget* alert = alertWidget.Get()) return alert->IsShowing();
    const engine::SceneObject* shown = badge.Get();
    return shown && shown->ActiveSelf();
}

void DraggableItemWidget::OnPointerDown(const engine::PointerEvent& event) {
    BindParts();
    if (engine::SceneObject* moving = draggableTransform.Get()) {
        engine::TweenManager& tweens = GetRuntime().Tweens();
        // Clears the last punch first, so repeated presses start from the same scale.
        tweens.KillTweensOf(*moving, true);
        moving->localScale = engine::Vector3(1.25f);
        tweens.PunchScale(moving, engine::Vector3(0.2f), 0.2f, 10, 1.0f);
    }
    // Both the bubble's hide distance and the pull-out test are measured from this point.
    dragStartPosition = event.position;
    if (DraggableItemInfoWidget* info = infoWidget.Get()) info->Show();
    MouseDownSignal.Dispatch();
}

// Runs for a plain tap too, so DragEndSignal does not mean that the picture was taken out;
// DroppedSignal does.
void DraggableItemWidget::OnPointerUp(const engine::PointerEvent& event) {
    Drop(event.position);
    DragEndSignal.Dispatch();
    if (DraggableItemInfoWidget* info = infoWidget.Get()) info->Hide();
}

void DraggableItemWidget::OnBeginDrag(const engine::PointerEvent& event) {
    if (engine::ScrollView* scroll = parentScrollRect.Get()) scroll->OnBeginDrag(event);
}

void DraggableItemWidget::OnDrag(const engine::PointerEvent& event) {
    DraggableItemInfoWidget* info = infoWidget.Get();
    if (info && glm::length(event.position - dragStartPosition) > INFO_HIDE_DISTANCE) info->Hide();
    // Once the picture is out the list gets no more drag events, so it does not scroll under the
    // finger.
    if (isDraggingSeed) return FollowPointer(event.position);
    if (engine::ScrollView* scroll = parentScrollRect.Get()) scroll->OnDrag(event);
    if (TakesOut(dragStartPosition, event.position, prefferedDragDirection)) {
        TakeOut();
        FollowPointer(event.position);
    }
}

void DraggableItemWidget::OnEndDrag(const engine::PointerEvent& event) {
    Drop(event.position);
    // The scroll view was told of the drag's beginning, so it is told of the end even if the
    // picture was pulled out on the way.
    if (engine::ScrollView* scroll = parentScrollRect.Get()) scroll->OnEndDrag(event);
}

void DraggableItemWidget::TakeOut() {
    engine::SceneObject* moving = draggableTransform.Get();
    if (!moving || moving == &GetSceneObject()) return;
    isDraggingSeed = true;
    // With no container set, the tile itself becomes the parent and the picture only moves to the
    // front of its children.
    engine::SceneObject* over = containerWhileDragged.Get() ? containerWhileDragged.Get() : &GetSceneObject();
    moving->SetParent(over, false);
    // Last under its new parent, so it draws over the list.
    moving->SetSiblingIndex(static_cast<int>(over->ChildCount()));
    // Recorded before the anchors change below, because Drop writes these values back.
    home.localPosition = moving->localPosition;
    if (auto* rect = moving->GetComponent<engine::RectTransform>()) {
        home.anchorMin = rect->anchorMin;
        home.anchorMax = rect->anchorMax;
        home.anchoredPosition = rect->anchoredPosition;
        rect->SetAnchor(engine::Vector2(0.5f));
        rect->anchoredPosition = engine::Vector2(0.0f);
    }
    DragStartSignal.Dispatch();
}

// Places the picture relative to its parent's centre, which matches the centre anchor set in
// TakeOut. With the centre at (500, 500) and a scale of 2, a pointer at (600, 500) gives (50, 0).
// A parent without a RectTransform leaves the picture where it is.
void DraggableItemWidget::FollowPointer(engine::Vector2 pointer) {
    engine::SceneObject* moving = draggableTransform.Get();
    const auto* parent = moving && moving->Parent() ? moving->Parent()->GetComponent<engine::RectTransform>() : nullptr;
    if (!parent) return;
    const engine::Vector2 scale = glm::max(parent->ScreenScale(), engine::Vector2(1.0e-6f));
    moving->localPosition = engine::Vector3((pointer - parent->ScreenCenter()) / scale, 0.0f);
}

// Called by both OnPointerUp and OnEndDrag. The first call after a pull restores the picture and
// reports the drop; the next finds the flag cleared and only resets tweens and scale.
void DraggableItemWidget::Drop(engine::Vector2 pointer) {
    engine::SceneObject* moving = draggableTransform.Get();
    if (moving) {
        GetRuntime().Tweens().KillTweensOf(*moving, true);
        if (isDraggingSeed) {
            moving->SetParent(&GetSceneObject(), false);
            // First among the children, so the tile's other parts, such as the count, draw over
            // the picture again.
            moving->SetSiblingIndex(0);
            if (auto* rect = moving->GetComponent<engine::RectTransform>()) {
                rect->anchorMin = home.anchorMin;
                rect->anchorMax = home.anchorMax;
                rect->anchoredPosition = home.anchoredPosition;
            }
            moving->localPosition = home.localPosition;
        }
        moving->localScale = engine::Vector3(1.0f);
    }
    // The flag is cleared before the signal, so a listener that leads back into Drop does not
    // report the same drop twice.
    const bool wasDragging = isDraggingSeed;
    isDraggingSeed = false;
    if (wasDragging) DroppedSignal.Dispatch(ShownData().ItemType, pointer);
}

void DraggableItemWidget::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "prefferedDragDirection", prefferedDragDirection);
}

}  // namespace canopy
