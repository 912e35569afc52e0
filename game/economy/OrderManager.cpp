/*
 * Runs the timer that places animal orders on entities of green forests, and keeps the list of
 * open ones. Tick counts down only while all its gates hold, and hands an expired timer to
 * CreateNewOrder, which picks an entity, has OrderHelper build the lines, prices them, and passes
 * the order to AddOrder. ActiveOrders is the shared state: it limits the number of orders, blocks
 * entities that already carry one and steers new orders away from items already asked for. Orders
 * leave through RemoveOrder, directly or by way of CompleteOrder.
 */
#include "game/economy/OrderManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/core/FloatToInt.h"
#include "game/core/IListExtension.h"
#include "game/creatures/AnimalType.h"
#include "game/economy/AnimalOrderManagerData.h"
#include "game/economy/ItemType.h"
#include "game/economy/OrderHelper.h"
#include "game/economy/OrdererSettingsType.h"
#include "game/world/Forest.h"
#include "game/world/GridEntity.h"
#include "game/world/TreeEntity.h"
#include "game/world/World.h"

namespace canopy {

const AnimalOrderManagerData* OrderManager::Data() const {
    // The flag records the attempt, not its success, so a failed lookup is not repeated every
    // tick. A pointer set beforehand is used as it is.
    if (!orderManagerData && !dataLookedUp) {
        dataLookedUp = true;
        orderManagerData = AnimalOrderManagerData::Instance();
    }
    return orderManagerData;
}

const std::vector<const AnimalType*>& OrderManager::Animals() const {
    // A flag rather than an emptiness test, so a game without animals is not searched again and
    // again.
    if (!animalsLookedUp) {
        animalsLookedUp = true;
        animals = AnimalType::All();
    }
    return animals;
}

void OrderManager::Tick(float elapsedTime) {
    if (!Data() || !World::Instance()) return;
    // The scan over forests and entities comes last, so it runs only when the other gates hold. A
    // failed gate freezes the timer instead of resetting it.
    const bool running = static_cast<int>(ActiveOrders.size()) < currentMaxOrderAmount() && IsPassedTutorialStage() &&
                         HasResourcesAvailable() && CanUnlockMoreAnimalHints() && HasEntitiesToSpawnOn();
    if (running && std::isfinite(elapsedTime)) timeTillNextOrder -= elapsedTime;
    // A timer read from a save may be NaN; it would never fall below 0.
    if (std::isnan(timeTillNextOrder)) timeTillNextOrder = 0.0f;
    // Tested even while the gates fail. The timer starts at 0, so the first running tick with
    // positive time makes an order without a wait.
    if (timeTillNextOrder < 0.0f) CreateNewOrder();
}

int OrderManager::currentMaxOrderAmount() const {
    const AnimalOrderManagerData* data = Data();
    const auto& world = World::Instance();
    if (!data || !world) return 0;
    // Level 4 gives 1.33 and adds 1 order; level 5 gives 1.67 and adds 2.
    const int byLevel = FloatToInt::Round(static_cast<float>(world->ExperienceLevel) / 3.0f);
    // Summed in 64 bits and clamped, so an extreme StartOrderAmount cannot overflow.
    return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(data->StartOrderAmount) + byLevel,
                                                     std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool OrderManager::CanUnlockMoreAnimalHints() const {
    const AnimalOrderManagerData* data = Data();
    const auto& world = World::Instance();
    if (!data || !world || !world->Progression.HasKey(data->RequiredProgressionKey)) return false;
    const auto& kinds = Animals();
    // Once every animal's facts are discovered, or with no animals at all, this gate closes and
    // the timer stops.
    return std::any_of(kinds.begin(), kinds.end(), [](const AnimalType* animal) { return !animal->AllFactsDiscovered(); });
}

bool OrderManager::HasEntitiesToSpawnOn() const {
    const auto& world = World::Instance();
    if (!world) return false;
    for (const auto& forest : world->Forests()) {
        if (!forest->IsGreen()) continue;
        for (const auto& entity : forest->Entities())
            if (CanSpawnOnEntity(entity.get())) return true;
    }
    return false;
}

bool OrderManager::HasResourcesAvailable() const {
    const AnimalOrderManagerData* data = Data();
    return data && data->OrdererSettings && !data->OrdererSettings->OrderableItems().empty();
}

bool OrderManager::IsPassedTutorialStage() const {
    const AnimalOrderManagerData* data = Data();
    const auto& world = World::Instance();
    if (!data || !world) return false;
    // The total counts orders made by CreateNewOrder and does not fall when they are completed.
    // With a limit of 2 the gate holds at totals 0 to 2 and closes at 3, until the key is held.
    return world->Progression.HasKey(data->TutorialStageCompletedProgressionKey) ||
           data->MaxOrdersDuringTutorialStage >= totalOrdersCreated;
}

bool OrderManager::CanSpawnOnEntity(const Entity* entity) const {
    const AnimalOrderManagerData* data = Data();
    if (!entity || !data) return false;
    // One order per entity. The entity is free again as soon as its order leaves ActiveOrders.
    for (const auto& order : ActiveOrders)
        if (order && order->GetEntity() == entity) return false;
    const auto& listed = data->EntityTypesToSpawnOn;
    if (!entity->EntityType || std::find(listed.begin(), listed.end(), entity->EntityType) == listed.end()) return false;
    if (const auto* tree = dynamic_cast<const TreeEntity*>(entity)) return tree->IsFullyGrown;
    return true;
}

// Applies the same tests as HasEntitiesToSpawnOn, which stops at the first hit. Keep the two in
// step, or the timer would run with nothing to pick from.
std::vector<std::shared_ptr<Entity>> OrderManager::GetEntitiesToSpawnOn() const {
    std::vector<std::shared_ptr<Entity>> entities;
    const auto& world = World::Instance();
    if (!world) return entities;
    for (const auto& forest : world->Forests()) {
        if (!forest->IsGreen()) continue;
        for (const auto& entity : forest->Entities())
            if (CanSpawnOnEntity(entity.get())) entities.push_back(entity);
    }
    return entities;
}

void OrderManager::CreateNewOrder() {
    const AnimalOrderManagerData* data = Data();
    const auto& world = World::Instance();
    if (!data || !world) return;
    const std::shared_ptr<Entity> entity =
        IListExtension::Random(GetEntitiesToSpawnOn(), engine::Runtime::Current().GetRandom());
    std::vector<std::shared_ptr<OrderItem>> lines;
    // Without an entity or settings the lines stay empty, which leads to the timer restart below.
    if (entity && data->OrdererSettings) {
        // Items of open orders are avoided, not excluded: the generator uses them again when
        // nothing else is on offer.
        std::unordered_set<const ItemType*> forbidden;
        for (const auto& order : ActiveOrders)
            if (order)
                for (const auto& line : order->Items)
                    if (line) forbidden.insert(line->ItemType);
        lines = OrderHelper::CreateOrderItems(world->ExperienceLevel, ItemSource::AnimalLure, *data->OrdererSettings,
                                              forbidden);
    }
    if (lines.empty()) {
        // Nothing to sit on or nothing to ask for (a saved timer ran out while
        // a gate fails): try again after a full wait.
        ResetOrderTimer();
        return;
    }
    auto order = std::make_shared<Order>(entity);
    // The worth must be summed before SetData, which takes the lines over. Two units worth 5 and
    // one worth 7 make 17; a multiplier of 0.5 gives 8.5, truncated to 8 experience.
    std::int64_t value = 0;
    for (const auto& line : lines)
        value += static_cast<std::int64_t>(line->ItemType->HardCurrencyValue()) * line->Amount;
    const int experience =
        FloatToInt::Truncate(data->OrdererSettings->ExperienceMultiplier * static_cast<float>(value));
    // The upper bound is exclusive, so three descriptions draw an index from 0 to 2. An empty list
    // must not reach the draw.
    const OrderDescription* description =
        data->OrderDescriptions.empty()
            ? nullptr
            : &data->OrderDescriptions[static_cast<std::size_t>(engine::Runtime::Current().GetRandom().Range(
                  0, static_cast<int>(data->OrderDescriptions.size())))];
    order->SetData(std::move(lines), nullptr, std::make_shared<ExperienceReward>(experience), description);
    AddOrder(order);
    ResetOrderTimer();
    // Stops at the largest int instead of wrapping to a negative total, which would reopen the
    // tutorial gate.
    if (totalOrdersCreated < std::numeric_limits<int>::max()) ++totalOrdersCreated;
}

void OrderManager::AddOrder(std::shared_ptr<Order> order) {
    if (!order) return;
    // Appended before the signal, so a listener finds the order in the list.
    ActiveOrders.push_back(order);
    OrderCreatedSignal.Dispatch(order.get());
}

void OrderManager::ResetOrderTimer() {
    const AnimalOrderManagerData* data = Data();
    if (!data) return;
    // A non-finite maximum falls back to the minimum, which gives a fixed wait. Swapped bounds are
    // put in order: 60 and 30 draw from 30 to 60.
    const float shortest = std::isfinite(data->MinTimeBetweenOrders) ? data->MinTimeBetweenOrders : 0.0f;
    const float longest = std::isfinite(data->MaxTimeBetweenOrders) ? data->MaxTimeBetweenOrders : shortest;
    timeTillNextOrder = engine::Runtime::Current().GetRandom().Range(std::min(shortest, longest), std::max(shortest, longest));
}

void OrderManager::CompleteOrder(Order* order) {
    if (!order) return;
    // The list may hold the last owner.
    const auto found = std::find_if(ActiveOrders.begin(), ActiveOrders.end(),
                                    [&](const auto& held) { return held.get() == order; });
    // Must outlive both calls: RemoveOrder's own copy ends when it returns, while the event after
    // it still passes the pointer. An order not in the list removes nothing, yet its completion is
    // still announced.
    const std::shared_ptr<Order> keepAlive = found != ActiveOrders.end() ? *found : nullptr;
    RemoveOrder(order);
    EventBus::OrderCompletedSignal.Dispatch(order);
}

void OrderManager::RemoveOrder(const Order* order) {
    const auto found = std::find_if(ActiveOrders.begin(), ActiveOrders.end(),
                                    [&](const auto& held) { return held.get() == order; });
    if (found == ActiveOrders.end()) return;
    // Copied before the erase, which could otherwise destroy the order before its removal is
    // announced.
    const std::shared_ptr<Order> removed = *found;
    ActiveOrders.erase(found);
    OrderRemovedSignal.Dispatch(removed.get());
}

void OrderManager::OnDeserialized() {
    // Walks backwards, so an erase shifts only entries already checked. Null entries are dropped
    // too, and no removal signal is sent.
    for (std::size_t i = ActiveOrders.size(); i-- > 0;) {
        if (ActiveOrders[i] && ActiveOrders[i]->ValidateDeserialization()) continue;
        ActiveOrders.erase(ActiveOrders.begin() + static_cast<std::ptrdiff_t>(i));
        engine::Log::Warning("Removed Order because deserializtion was invalid");
    }
}

}  // namespace canopy
