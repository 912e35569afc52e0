#pragma once
// One order of items placed on an entity: an animal order on a grid entity,
// or an order of an orderer building. Its lines, an optional item reward,
// the experience it pays, who speaks it and what they say.

#include <memory>
#include <string>
#include <vector>

#include "game/economy/ExperienceReward.h"
#include "game/economy/IReward.h"
#include "game/economy/OrderItem.h"
#include "game/services/ItemSource.h"

namespace canopy {

class CharacterType;
class Entity;
struct OrderDescription;

class Order {
public:
    // For the save reader.
    Order() = default;
    // No lines, an experience reward of 0, sitting on the entity.
    explicit Order(std::weak_ptr<canopy::Entity> entity);
    virtual ~Order() = default;
    Order(const Order&) = delete;
    Order& operator=(const Order&) = delete;

    // Takes the lines and rewards; the speaker and a line of the description,
    // translated now. Without a description nobody speaks.
    void SetData(std::vector<std::shared_ptr<OrderItem>> items, std::shared_ptr<IReward> reward,
                 std::shared_ptr<canopy::ExperienceReward> experienceReward, const OrderDescription* description);

    // No line is open (true without lines).
    bool IsCompleted() const;
    // The source of the first line; Unknown without lines.
    ItemSource Source() const;
    // Every line is done or held in the inventory.
    bool CanBeCompleted() const;
    // Some open line is held in the inventory.
    bool CanBeFilled() const;
    // Some line asks for an item type that is missing or not available now.
    bool AsksForUnavailableItem() const;
    // Some line asks for the item type.
    bool AsksFor(const ItemType* itemType) const;
    // The entity the order sits on, or none once it is gone.
    canopy::Entity* GetEntity() const { return Entity.lock().get(); }
    // The hard-currency value of all lines: value x amount, summed.
    int Value() const;

    // A loaded order is usable: it has a speaker, every line its item type,
    // and an entity.
    bool ValidateDeserialization() const;
    // Save hook after reading: a missing experience reward pays 0, and the
    // obsolete animal hint reward is dropped.
    void OnDeserialized();

    // saved: Items, Reward, ExperienceReward, Entity, Character, Text
    std::vector<std::shared_ptr<OrderItem>> Items;
    // None for animal orders.
    std::shared_ptr<IReward> Reward;
    std::shared_ptr<canopy::ExperienceReward> ExperienceReward = std::make_shared<canopy::ExperienceReward>(0);
    // Weak: an orderer building holds its orders, which point back at it.
    std::weak_ptr<canopy::Entity> Entity;
    const CharacterType* Character = nullptr;
    std::string Text;
};

}  // namespace canopy
