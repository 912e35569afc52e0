// Pictures of the order panel and of the fact reveal over the authored
// world, drawn offscreen, for a person to look at: they are taken when
// CANOPY_ORDER_PICTURE names their file stem (skipped otherwise, as they
// start the whole game): <stem>.png and <stem>-fact.png. The order has a
// line held, one short and one delivered, and pays experience and coins.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/economy/ExperienceReward.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/economy/Order.h"
#include "game/economy/OrderItem.h"
#include "game/services/Localization.h"
#include "game/states/GameFSM.h"
#include "game/states/OrderState.h"
#include "game/states/UnlockFactState.h"
#include "game/world/CharacterType.h"
#include "game/world/Forest.h"
#include "game/world/GridEntity.h"
#include "game/world/World.h"
#include "support/PictureGame.h"

namespace {

const canopy::ItemType* Item(engine::Runtime& runtime, const std::string& name) {
    return runtime.Assets().Load<canopy::ItemType>("Items/" + name);
}

// Coco's animal order on the first entity of the first area: bananas held,
// wood short, stone delivered.
std::shared_ptr<canopy::Order> CocosOrder(engine::Runtime& runtime, canopy::World& world) {
    const auto& carrier = world.Forests().at(0)->Entities().front();
    auto order = std::make_shared<canopy::Order>(carrier);
    std::vector<std::shared_ptr<canopy::OrderItem>> lines;
    for (const auto& [name, amount] : std::vector<std::pair<std::string, int>>{{"Banana", 3}, {"Wood", 4}, {"Stone", 2}})
        lines.push_back(std::make_shared<canopy::OrderItem>(Item(runtime, name), amount, canopy::ItemSource::AnimalLure));
    lines.back()->IsCompleted = true;
    order->SetData(std::move(lines), std::make_shared<canopy::ItemReward>(Item(runtime, "Coins"), 12, canopy::ItemSource::AnimalLure),
                   std::make_shared<canopy::ExperienceReward>(15), nullptr);
    order->Character = runtime.Assets().Load<canopy::CharacterType>("Characters/Coco");
    order->Text = canopy::Localization::GetTranslation("Orders/Animals/Coco/01");
    world.Inventory.Add(Item(runtime, "Banana"), 5, canopy::ItemSource::Unknown);
    world.Inventory.Add(Item(runtime, "Wood"), 1, canopy::ItemSource::Unknown);
    return order;
}

TEST(OrderScreenPicture, AnAnimalOrderWithEachKindOfLineAndTheFactRevealAfterIt) {
    const char* stem = std::getenv("CANOPY_ORDER_PICTURE");
    if (!stem || !*stem) GTEST_SKIP() << "set CANOPY_ORDER_PICTURE to the pictures' file stem";
    testing_support::PictureGame game;
    if (!game.skip.empty()) GTEST_SKIP() << game.skip;
    ASSERT_TRUE(game.Started()) << game.error;

    canopy::World& world = *canopy::World::Instance();
    const auto order = CocosOrder(game.Runtime(), world);
    world.OrderManager.ActiveOrders.push_back(order);
    canopy::GameFSM::Instance()->GotoState<canopy::OrderState>(order.get());
    game.RunFor(1.0f);
    EXPECT_TRUE(game.Save(std::string(stem) + ".png"));

    canopy::GameFSM::Instance()->GotoState<canopy::UnlockFactState>();
    game.RunFor(3.0f);
    EXPECT_TRUE(game.Save(std::string(stem) + "-fact.png"));
}

}  // namespace
