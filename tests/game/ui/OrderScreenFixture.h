/*
 * Sets up in its constructor all that an order test needs, in a fixed order: the renderer and a
 * canvas, the two screens under that canvas, the hut with the view linked to it, and last the
 * listener for pickups. Tests then add orders to the hut's slots, hand them to the order screen
 * and look nodes up by path from the canvas. A click goes straight to a button's signal and is
 * followed by one frame, so a test looks at the screen only after it has been updated.
 */
#pragma once
// The order screen and the fact-unlock screen built from small templates of
// the test's own, with the node paths the screens bind, over a world with
// an orderer building (a hut, its view at (6, 0, 4)) and the game's state
// machine. Every pickup collected is recorded with its amount and place.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/economy/Collectable.h"
#include "game/economy/ExperienceReward.h"
#include "game/economy/ItemReward.h"
#include "game/economy/Order.h"
#include "game/economy/OrderItem.h"
#include "game/economy/OrdererEntity.h"
#include "game/economy/OrdererEntityType.h"
#include "game/ui/screens/OrderScreen.h"
#include "game/ui/screens/UnlockFactScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/views/OrdererEntityView.h"
#include "game/states/StatesFixture.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/game/ui/encyclopedia/PuzzleTree.h"

namespace order_test {

using hud_test::Button;
using hud_test::Image;
using hud_test::Label;
using hud_test::Node;
using nlohmann::json;

inline json RewardTile(const std::string& name) { return Node(name, json::array(), {Node("Icon", {Image()}), Label("Amount")}); }

// The one Item row under Content is the pattern for the order's lines. The tests find the finished
// rows by item name instead, as in Content/Wood/Deliver.
inline json OrderScreenTree() {
    json row = Node("Item", {Image(), {{"$type", "OrderScreenItem"}}},
                    {Node("Icon", {Image()}, {Label("Glyph")}), Label("Amount"), Button("Deliver"), Button("Find"),
                     Node("Check", {Image()})},
                    false);
    return Node("OrderScreen", {{{"$type", "OrderScreen"}}},
                {Button("Background"),
                 Node("Panel", json::array(),
                      {Button("CloseButton"), Node("Portrait", {Image()}, {Label("Glyph")}), Label("Description"),
                       Node("Items", json::array(), {Node("Content", json::array(), {row})}),
                       Node("Rewards", json::array(), {RewardTile("Experience"), RewardTile("Item")})})});
}

inline json UnlockFactScreenTree() {
    return Node("UnlockFactScreen", {{{"$type", "UnlockFactScreen"}}},
                {Button("Button"),
                 Node("Panel", json::array(),
                      {Label("Name"),
                       Node("Entry", {{{"$type", "FactableItem"}}}, json::array({puzzle_test::PuzzlePicture(json::array({Node("Piece", {Image()})}))})),
                       Node("Fact", json::array(), {Label("Text")})}),
                 Label("Continue")});
}

constexpr const char* HUT = "cccccccc-0000-4000-8000-000000000701";
// Ends in a slash so that a row's name can be appended directly.
constexpr const char* ROWS = "OrderScreen/Panel/Items/Content/";

struct OrderFixture : states_test::StatesFixture {
    OrderFixture() {
        // The renderer comes before the canvas and the screens, so these are made with the 540 by
        // 960 view already in place.
        runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        canvas = engine::SceneObject::CreateIn(runtime->Scenes().CreateScene("Screens"), "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        screen = Make<canopy::OrderScreen>("OrderScreen", OrderScreenTree());
        facts = Make<canopy::UnlockFactScreen>("UnlockFactScreen", UnlockFactScreenTree());
        // The item source is the same one that MakeOrder gives to an order's items and to its item
        // reward.
        const auto* type = Asset<canopy::OrdererEntityType>(
            "Entities/Orderers/Hut", {{"$type", "OrdererEntityType"}, {"guid", HUT}, {"Title", "Hut"}, {"ItemSource", "Restaurant"}});
        hut = std::dynamic_pointer_cast<canopy::OrdererEntity>(type->CreateEntity({1, 1}, "hut-view"));
        world->AddStaticEntity(hut);
        engine::SceneObject* object = engine::SceneObject::CreateIn(runtime->Scenes().CreateScene("Area1"), "Hut");
        object->localPosition = engine::Vector3(6.0f, 0.0f, 4.0f);
        hutView = object->AddComponent<canopy::OrdererEntityView>();
        hutView->LinkModel(hut);
        // Amount and place are copied while the signal runs, so the records stay readable whatever
        // becomes of the pickup afterwards.
        pickups = canopy::Collectable::AnyCollectedSignal.Connect(
            [this](canopy::Collectable* pickup) { collected.emplace_back(pickup->Reward()->Amount(), pickup->WorldPosition()); });
        Frames(1);
    }

    // Registers the tree under a "Tests/" name and makes a copy below the canvas, so the canvas
    // has to exist first. T is looked up on the root of the tree, and the pointer returned is
    // borrowed from the scene. The frame that follows lets the screen take part in an update
    // before it is used.
    template <class T> T* Make(const std::string& name, const json& tree) {
        runtime->Templates().Add("Tests/" + name, tree);
        T* made = runtime->Templates().Instantiate("Tests/" + name, canvas)->GetComponent<T>();
        Frames(1);
        return made;
    }

    // An order of the lines (item guid, amount) paying 7 experience, and 2
    // stone when asked, on the entity; not yet placed.
    static std::shared_ptr<canopy::Order> MakeOrder(std::weak_ptr<canopy::Entity> entity, OrderFixture& f,
                                                    const std::vector<std::pair<const char*, int>>& lines, bool itemReward) {
        // The order gets its entity as a weak pointer: the hut already holds its orders through
        // orderSlots, and a strong pointer back would keep both alive.
        auto order = std::make_shared<canopy::Order>(std::move(entity));
        std::vector<std::shared_ptr<canopy::OrderItem>> items;
        for (const auto& [guid, amount] : lines)
            items.push_back(std::make_shared<canopy::OrderItem>(f.Item(guid), amount, canopy::ItemSource::Restaurant));
        // Stays null unless an item reward is asked for, which is how a test gets an order that
        // pays experience only.
        std::shared_ptr<canopy::IReward> reward;
        if (itemReward) reward = std::make_shared<canopy::ItemReward>(f.Item(STONE), 2, canopy::ItemSource::Restaurant);
        order->SetData(std::move(items), reward, std::make_shared<canopy::ExperienceReward>(7), nullptr);
        return order;
    }
    // The same, placed in a slot of the hut.
    canopy::Order* HutOrder(const std::vector<std::pair<const char*, int>>& lines, bool itemReward = true) {
        // Each call adds a further slot and leaves earlier orders in place. The pointer returned
        // is borrowed and is good only while the slot holds the order.
        hut->orderSlots.push_back(MakeOrder(hut, *this, lines, itemReward));
        return hut->orderSlots.back().get();
    }

    engine::SceneObject* At(const std::string& path) const { return canvas->FindByPath(path); }
    // Gives null both for a path that leads nowhere and for a node without a button, so callers
    // check once.
    canopy::AnimatedButton* ButtonAt(const std::string& path) const {
        engine::SceneObject* object = At(path);
        return object ? object->GetComponent<canopy::AnimatedButton>() : nullptr;
    }
    // A click as the button raises it, without the press and its bounce.
    void Click(const std::string& path) {
        canopy::AnimatedButton* button = ButtonAt(path);
        // A failed assertion leaves only this helper. The test is marked as failed with the path
        // in the message, but its body runs on.
        ASSERT_NE(button, nullptr) << path;
        button->OnClick.Dispatch();
        Frames(1);
    }
    // Adds to what is already held and does not set a total, so a test that needs an exact count
    // empties the backpack first.
    void Hold(const char* guid, int amount) { world->Inventory.Add(Item(guid), amount, canopy::ItemSource::Clear); }
    // The half added before the cut rounds to the nearest whole frame. Were FRAME 0.02 s, then
    // 0.055 s would give 2.75 + 0.5 = 3.25 and run 3 frames, where a plain cut would run 2.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }
    // True for a state derived from T as well, and false when there is no current state.
    template <class T> bool In() const { return dynamic_cast<T*>(fsm->CurrentState()) != nullptr; }

    engine::SceneObject* canvas = nullptr;
    canopy::OrderScreen* screen = nullptr;
    canopy::UnlockFactScreen* facts = nullptr;
    std::shared_ptr<canopy::OrdererEntity> hut;
    canopy::OrdererEntityView* hutView = nullptr;
    std::vector<std::pair<int, engine::Vector3>> collected;
    // Declared after the list its listener writes to, so it is destroyed first and the listener
    // never outlives the list.
    engine::ScopedConnection pickups;
};

}  // namespace order_test
