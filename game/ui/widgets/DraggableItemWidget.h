#pragma once
// A tile of a scrolling list that the player can pull out and drop
// somewhere (a seed onto its hole, a recipe onto its converter). A press
// pops the tile; a drag mostly along prefferedDragDirection past 45 pixels
// takes its moving part ("Draggable") out of the list, where it follows the
// finger over everything; any other drag scrolls the list. On release the
// part snaps home and, when it was taken out, DroppedSignal tells the item
// and the release point. While the finger holds the tile, its info bubble
// names the item, its time and inputs, until the finger moves 130 pixels
// away or lifts.
//
// Nodes below the tile: Draggable (with Icon), Count/Text, Info (a
// DraggableItemInfoWidget) and Badge (an AlertWidget, or a plain object
// shown and hidden), each optional.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvent.h"
#include "game/core/Signal.h"
#include "game/economy/ItemReward.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class ScrollView;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class AlertWidget;
class DraggableItemInfoWidget;
class ItemType;

// What one draggable tile shows.
struct DraggableItemData {
    const canopy::ItemType* ItemType = nullptr;
    int Duration = 0;
    std::vector<ItemReward> Requirements;
    bool ShowNotificationIcon = false;
    bool LowOpacity = false;

    bool operator==(const DraggableItemData&) const = default;
};

class DraggableItemWidget : public Listwright::ContainerItem<DraggableItemData>,
                            public engine::PointerHandler {
public:
    using ContainerData = DraggableItemData;
    static constexpr float TAKE_OUT_DISTANCE = 45.0f;
    static constexpr float TAKE_OUT_ALIGNMENT = 0.6f;
    static constexpr float INFO_HIDE_DISTANCE = 130.0f;

    Signal<> MouseDownSignal;
    Signal<> DragStartSignal;
    Signal<> DragEndSignal;
    Signal<const ItemType*, engine::Vector2> DroppedSignal;

    engine::Vector3 prefferedDragDirection{0.0f, -1.0f, 0.0f};
    // Where the moving part is drawn while dragged; the tile itself if unset.
    engine::Handle<engine::SceneObject> containerWhileDragged;

    // Whether a drag from the press point to the pointer takes the tile out.
    static bool TakesOut(engine::Vector2 pressPoint, engine::Vector2 pointer, engine::Vector3 direction);

    void OnSetup(const ContainerData& data) override;
    void OnDispose() override;
    bool IsDraggingSeed() const { return isDraggingSeed; }
    const ContainerData& ShownData() const { return ContainerItem<ContainerData>::Data; }
    engine::SceneObject* DraggableTransform() const { return draggableTransform.Get(); }
    float IconAlpha() const;
    bool IsBadgeShown() const;
    DraggableItemInfoWidget* InfoWidget() const { return infoWidget.Get(); }

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    void BindParts();
    void TakeOut();
    void FollowPointer(engine::Vector2 pointer);
    void Drop(engine::Vector2 pointer);

    // Where the moving part sat in the tile.
    struct Place {
        engine::Vector2 anchorMin{0.5f};
        engine::Vector2 anchorMax{0.5f};
        engine::Vector2 anchoredPosition{0.0f};
        engine::Vector3 localPosition{0.0f};
    };

    engine::Handle<engine::SceneObject> draggableTransform;
    Place home;
    engine::Handle<engine::UiImage> image;
    engine::Handle<engine::Text> countText;
    engine::Handle<DraggableItemInfoWidget> infoWidget;
    engine::Handle<AlertWidget> alertWidget;
    engine::Handle<engine::SceneObject> badge;
    engine::Handle<engine::ScrollView> parentScrollRect;
    engine::Vector2 dragStartPosition{0.0f};
    bool isDraggingSeed = false;
    bool bound = false;
};

}  // namespace canopy
