/*
 * Holds a request for items together with its reward, and answers questions about its progress,
 * contents and worth by scanning the item list. SetData fills an order in play, while
 * OnDeserialized brings a loaded one into the same shape. The scans accept empty slots, but
 * ValidateDeserialization rejects an order that has one.
 */
#include "game/economy/Order.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/economy/AnimalHintReward.h"
#include "game/economy/ItemType.h"
#include "game/economy/OrderDescription.h"
#include "game/world/Entity.h"
#include "game/world/World.h"

namespace canopy {

// The entity is held weakly: the order does not keep it alive, and users must expect it to be
// gone.
Order::Order(std::weak_ptr<canopy::Entity> entity) : Entity(std::move(entity)) {}

void Order::SetData(std::vector<std::shared_ptr<OrderItem>> items, std::shared_ptr<IReward> reward,
                    std::shared_ptr<canopy::ExperienceReward> experienceReward, const OrderDescription* description) {
    Items = std::move(items);
    Reward = std::move(reward);
    // ExperienceReward is never left null; a reward of 0 stands in for none.
    ExperienceReward = experienceReward ? std::move(experienceReward) : std::make_shared<canopy::ExperienceReward>(0);
    // Without a description the order has no character, and ValidateDeserialization would refuse
    // it.
    Character = description ? description->Character() : nullptr;
    Text = description ? description->Text() : std::string();
}

// An order without items counts as completed.
bool Order::IsCompleted() const {
    return std::all_of(Items.begin(), Items.end(), [](const auto& item) { return !item || item->IsCompleted; });
}

ItemSource Order::Source() const { return Items.empty() || !Items.front() ? ItemSource::Unknown : Items.front()->Source; }

// Items already completed are not tested again, so a partly filled order depends only on its open
// ones.
bool Order::CanBeCompleted() const {
    return std::all_of(Items.begin(), Items.end(),
                       [](const auto& item) { return !item || item->IsCompleted || item->CanComplete(); });
}

// One open item that can complete is enough. Once all items are completed this is false, while
// CanBeCompleted stays true.
bool Order::CanBeFilled() const {
    return std::any_of(Items.begin(), Items.end(),
                       [](const auto& item) { return item && !item->IsCompleted && item->CanComplete(); });
}

// An item whose type is missing counts as unavailable, and completed items are tested as well.
bool Order::AsksForUnavailableItem() const {
    return std::any_of(Items.begin(), Items.end(),
                       [](const auto& item) { return item && (!item->ItemType || !item->ItemType->IsAvailable()); });
}

bool Order::AsksFor(const ItemType* itemType) const {
    return std::any_of(Items.begin(), Items.end(), [&](const auto& item) { return item && item->ItemType == itemType; });
}

int Order::Value() const {
    // Three units worth 11 and two worth 5 give 43. Clamping after each item keeps the 64-bit sum
    // from overflowing and makes the final cast lossless.
    std::int64_t value = 0;
    for (const auto& item : Items)
        if (item && item->ItemType)
            value = std::clamp<std::int64_t>(
                value + static_cast<std::int64_t>(item->ItemType->HardCurrencyValue()) * item->Amount,
                std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return static_cast<int>(value);
}

// Reward is not checked, because an order may have none.
bool Order::ValidateDeserialization() const {
    if (!Character || Entity.expired()) return false;
    return std::none_of(Items.begin(), Items.end(), [](const auto& item) { return !item || !item->ItemType; });
}

void Order::OnDeserialized() {
    if (!ExperienceReward) ExperienceReward = std::make_shared<canopy::ExperienceReward>(0);
    // Animal orders of old builds paid a fact; the fact now comes from completing the order.
    if (dynamic_cast<const AnimalHintReward*>(Reward.get())) Reward = nullptr;
}

}  // namespace canopy
