// A draggable tile: which drags take it out of its list, a press, drag and
// release dropping it once at the release point, and its info bubble; the
// badge of a tile and the character picture carried to a job.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/StringHelper.h"
#include "game/economy/ItemType.h"
#include "game/ui/widgets/AlertWidget.h"
#include "game/ui/widgets/AnimatedWidget.h"
#include "game/ui/widgets/CharacterAssignWidgetDraggable.h"
#include "game/ui/widgets/DraggableItemInfoWidget.h"
#include "game/ui/widgets/DraggableItemWidget.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

using canopy::DraggableItemWidget;
using engine::Vector2;

// Feeds made-up pointer events to the draggable tile and its companions and checks what they show,
// carry and report. The rule for taking a tile out is first tested on its own as a static
// function. DraggableItemWidgetTest then puts a tile in a sideways scrolling list and sends events
// in the order of a real touch: down, begin drag, drag, up, end drag; a listener on DroppedSignal
// records what was dropped and where. TileWidgetsTest covers the badge, with and without its
// animation, and the character picture, where the order of the signals counts.
TEST(DraggableItemWidgetTakeOut, OnlyADragPast45PixelsMostlyAlongTheAxisTakesTheTile) {
    struct Case {
        Vector2 moved;
        bool takesOut;
    };
    // The axis points down, yet drags up count as well: the cases with +46 and -46 both take the
    // tile out, so the sign along the axis does not matter.
    const engine::Vector3 down(0.0f, -1.0f, 0.0f);
    // Two conditions meet here. The length must exceed 45, so 45 fails and 46 passes. The share
    // along the axis must exceed 0.6: (80, 60) has length 100 and a share of 60 / 100 = 0.6, which
    // is not enough, while (70, 72) has length 100.4 and a share of about 0.72, which is.
    const Case cases[] = {
        {{0.0f, 46.0f}, true},   {{0.0f, -46.0f}, true}, {{0.0f, 45.0f}, false},
        {{46.0f, 0.0f}, false},  {{80.0f, 60.0f}, false},  // 53 degrees off the axis: a dot of exactly 0.6
        {{70.0f, 72.0f}, true},  {{-30.0f, -90.0f}, true},
    };
    // Both points are shifted by (100, 100), so the outcome has to depend on the movement and not
    // on the place on the screen.
    for (const Case& c : cases)
        EXPECT_EQ(DraggableItemWidget::TakesOut(Vector2(100.0f), Vector2(100.0f) + c.moved, down), c.takesOut)
            << c.moved.x << ", " << c.moved.y;
}

class DraggableItemWidgetTest : public ::testing::Test, protected ui_game_test::UiGameFixture {
protected:
    DraggableItemWidgetTest() {
        engine::SceneObject* list = Element("List", Vector2(0.0f), Vector2(540.0f, 300.0f));
        // The list scrolls sideways, so a drag up or down is what takes a tile out, and a drag
        // along the list is left to scrolling.
        list->AddComponent<engine::ScrollView>()->horizontal = true;
        list->SetActive(true);
        engine::SceneObject* tile = Element("Tile", Vector2(100.0f), Vector2(150.0f, 200.0f), list);
        engine::SceneObject* moving = Element("Draggable", Vector2(20.0f), Vector2(100.0f), tile);
        Element("Icon", Vector2(0.0f), Vector2(100.0f), moving)->SetActive(true);
        moving->SetActive(true);
        engine::SceneObject* bubble = Element("Info", Vector2(0.0f, 200.0f), Vector2(150.0f, 100.0f), tile);
        Element("Time", Vector2(0.0f), Vector2(150.0f, 30.0f), bubble)->AddComponent<engine::Text>();
        bubble->FindByPath("Time")->SetActive(true);
        bubble->AddComponent<canopy::DraggableItemInfoWidget>();
        bubble->SetActive(true);
        widget = tile->AddComponent<DraggableItemWidget>();
        // While it is carried, the tile's picture hangs under this object instead of the tile. It
        // is set before the tile is switched on.
        widget->containerWhileDragged = canvas;
        tile->SetActive(true);
        t.AddResource("Items/Seed", {{"$type", "ItemType"}, {"guid", "cccccccc-0000-4000-8000-000000000404"}});
        item = t.runtime->Assets().Load<canopy::ItemType>("Items/Seed");
        // The 20 is the time in seconds that the info bubble shows as a countdown.
        widget->Setup({item, 20, {}, false, false});
        drops = widget->DroppedSignal.Connect([this](const canopy::ItemType* dropped, Vector2 at) {
            droppedItems.push_back(dropped);
            dropPoints.push_back(at);
        });
        // The bubble was switched on above and hides itself in its first frame, so this frame has
        // to pass before a test looks at it.
        t.Frames(1);
    }

    engine::PointerEvent At(Vector2 position) {
        engine::PointerEvent event;
        event.position = position;
        // The press point stays fixed whatever position is passed in, as distances are measured
        // from it. The tests put the finger down at this same point.
        event.pressPosition = Vector2(175.0f, 200.0f);
        return event;
    }

    DraggableItemWidget* widget = nullptr;
    const canopy::ItemType* item = nullptr;
    // Keeps the listener connected for as long as the fixture lives.
    engine::ScopedConnection drops;
    std::vector<const canopy::ItemType*> droppedItems;
    std::vector<Vector2> dropPoints;
};

TEST_F(DraggableItemWidgetTest, ATileTakenOutFollowsTheFingerAndDropsOnceWhereItWasReleased) {
    widget->OnPointerDown(At({175.0f, 200.0f}));
    widget->OnBeginDrag(At({175.0f, 215.0f}));
    // Thirty pixels above the press point, below the 45 needed, so the drag still belongs to the
    // list.
    widget->OnDrag(At({175.0f, 230.0f}));
    EXPECT_FALSE(widget->IsDraggingSeed()) << "30 pixels only scroll the list";
    // A hundred pixels straight up from the press point: far enough and fully along the axis.
    widget->OnDrag(At({175.0f, 300.0f}));
    ASSERT_TRUE(widget->IsDraggingSeed());
    EXPECT_EQ(widget->DraggableTransform()->Parent(), canvas);
    widget->OnDrag(At({200.0f, 500.0f}));
    // The finger lifts 20 pixels above the last drag event, so the recorded point shows whether
    // the release or the last drag decides the drop.
    widget->OnPointerUp(At({200.0f, 520.0f}));
    // A real touch ends with both an up and an end-drag event, and the two together must report
    // one drop.
    widget->OnEndDrag(At({200.0f, 520.0f}));
    EXPECT_EQ(droppedItems, std::vector<const canopy::ItemType*>{item});
    EXPECT_EQ(dropPoints, std::vector<Vector2>{Vector2(200.0f, 520.0f)});
    // After the drop the picture goes back under its tile at normal size, ready for the next drag.
    EXPECT_EQ(widget->DraggableTransform()->Parent(), &widget->GetSceneObject());
    EXPECT_EQ(widget->DraggableTransform()->localScale, engine::Vector3(1.0f));
}

TEST_F(DraggableItemWidgetTest, ASidewaysDragOrAPressAloneDropsNothing) {
    widget->OnPointerDown(At({175.0f, 200.0f}));
    widget->OnBeginDrag(At({190.0f, 200.0f}));
    // 125 pixels across and 10 up is long enough, but its share along the axis is about 0.08, so
    // the tile stays in the list.
    widget->OnDrag(At({300.0f, 210.0f}));
    widget->OnPointerUp(At({300.0f, 210.0f}));
    widget->OnEndDrag(At({300.0f, 210.0f}));
    // A second touch on the same widget, with no movement: it must not report a drop left over
    // from the first.
    widget->OnPointerDown(At({175.0f, 200.0f}));
    widget->OnPointerUp(At({175.0f, 200.0f}));
    EXPECT_TRUE(droppedItems.empty());
    EXPECT_EQ(widget->DraggableTransform()->Parent(), &widget->GetSceneObject());
}

TEST_F(DraggableItemWidgetTest, TheInfoBubbleShowsWhileTheTileIsHeldUntilTheFingerMoves130PixelsAway) {
    canopy::DraggableItemInfoWidget* info = widget->InfoWidget();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->IsShown()) << "hidden from its first frame";
    // Compared through the same helper that makes countdown texts, so the test does not fix their
    // wording.
    EXPECT_EQ(info->TimeText(), canopy::StringHelper::GetCountdownText(20.0f, 0, false));

    widget->OnPointerDown(At({175.0f, 200.0f}));
    EXPECT_TRUE(info->IsShown());
    widget->OnBeginDrag(At({185.0f, 200.0f}));
    // 305 - 175 = 130, the last distance at which the bubble stays; one pixel more hides it. The
    // drag runs sideways so that the tile is not taken out meanwhile.
    widget->OnDrag(At({305.0f, 200.0f}));
    EXPECT_TRUE(info->IsShown()) << "130 pixels away keeps it";
    widget->OnDrag(At({306.0f, 200.0f}));
    EXPECT_FALSE(info->IsShown());
    widget->OnEndDrag(At({306.0f, 200.0f}));

    // The distance hid the bubble during the last touch, so a fresh press has to bring it back
    // before the release can be tested.
    widget->OnPointerDown(At({175.0f, 200.0f}));
    ASSERT_TRUE(info->IsShown());
    widget->OnPointerUp(At({175.0f, 200.0f}));
    EXPECT_FALSE(info->IsShown()) << "lifting the finger hides it";
}

class TileWidgetsTest : public ::testing::Test, protected ui_game_test::UiGameFixture {
protected:
    TileWidgetsTest() {
        engine::SceneObject* badge = Element("Badge");
        engine::SceneObject* mark = Element("Mark", Vector2(0.0f), Vector2(30.0f), badge);
        counter = mark->AddComponent<engine::Text>();
        mark->SetActive(true);
        animation = badge->AddComponent<canopy::AnimatedWidget>();
        // Both settings are made before the badge is switched on. A hide scale of 0 makes the
        // hidden size exact for the checks, and with ShowOnEnable off the badge stays hidden until
        // it is given a notification.
        animation->HideScale = 0.0f;
        animation->ShowOnEnable = false;
        alert = badge->AddComponent<canopy::AlertWidget>();
        alert->counterTextField = counter;
        badge->SetActive(true);
        t.Frames(2);
    }

    canopy::AnimatedWidget* animation = nullptr;
    canopy::AlertWidget* alert = nullptr;
    engine::Text* counter = nullptr;
};

TEST_F(TileWidgetsTest, ABadgePopsInWithItsTweenAndVanishesAtOnce) {
    EXPECT_FALSE(alert->IsShowing()) << "a badge waits to be told";
    alert->SetNotificationCount(3);
    EXPECT_EQ(counter->GetText(), "3");
    EXPECT_TRUE(alert->IsShowing());
    // Half a second is enough for the pop-in to finish; read sooner, the scale could be somewhere
    // on its way to 1.
    Seconds(0.5f);
    EXPECT_EQ(alert->GetSceneObject().localScale, engine::Vector3(1.0f)) << "popped in";
    // No time passes before the next check, so a pop-in started over by the repeated count would
    // show as a smaller scale.
    alert->SetNotificationCount(3);
    EXPECT_EQ(alert->GetSceneObject().localScale, engine::Vector3(1.0f)) << "the same count changes nothing";

    alert->SetNotificationCount(0);
    EXPECT_FALSE(alert->IsShowing());
    EXPECT_EQ(alert->GetSceneObject().localScale, engine::Vector3(0.0f)) << "gone without a tween";
    // A notification without a number writes an exclamation mark in place of the count.
    alert->SetNotification(true);
    EXPECT_EQ(counter->GetText(), "!");
    EXPECT_TRUE(alert->IsShowing());
}

TEST_F(TileWidgetsTest, ABadgeWithoutATweenIsShownAndHiddenByItsObject) {
    engine::SceneObject* plain = Element("Plain");
    // This badge has neither an AnimatedWidget nor a counter text, so switching its object on and
    // off is the way left to show it, and the missing text must do no harm.
    auto* badge = plain->AddComponent<canopy::AlertWidget>();
    badge->SetNotification(true);
    EXPECT_TRUE(plain->ActiveSelf());
    badge->SetNotification(false);
    EXPECT_FALSE(plain->ActiveSelf());
}

TEST_F(TileWidgetsTest, ACharacterPictureIsCarriedUnderTheFingerAndResetHome) {
    auto* picture = Make<canopy::CharacterAssignWidgetDraggable>("Character");
    t.Frames(1);
    // Declared before the connections, so it outlives the listeners that write to it.
    std::vector<std::string> heard;
    engine::ScopedConnection start = picture->DragStartSignal.Connect([&heard] { heard.push_back("start"); });
    engine::ScopedConnection drop = picture->DroppedSignal.Connect([&heard] { heard.push_back("drop"); });
    engine::ScopedConnection stop = picture->DragStopSignal.Connect([&heard] { heard.push_back("stop"); });
    engine::PointerEvent at;
    at.position = Vector2(300.0f, 400.0f);
    picture->OnPointerDown(at);
    // Pressing alone enlarges the picture to 1.25, before it has moved.
    EXPECT_EQ(picture->GetSceneObject().localScale, engine::Vector3(1.25f));
    picture->OnDrag(at);
    // The new position is checked after a frame has passed since the drag event.
    t.Frames(1);
    EXPECT_EQ(picture->GetComponent<engine::RectTransform>()->ScreenOrigin(), at.position);
    picture->OnPointerUp(at);
    picture->OnEndDrag(at);
    // The drop is reported before the stop, so a listener can act on the drop before the drag is
    // declared over.
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "drop", "stop"}));
    // Reset brings both the place and the size back, undoing the 1.25 of the press.
    picture->Reset();
    EXPECT_EQ(picture->GetSceneObject().localPosition, engine::Vector3(0.0f));
    EXPECT_EQ(picture->GetSceneObject().localScale, engine::Vector3(1.0f));
}

}  // namespace
