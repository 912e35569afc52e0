#pragma once
// A resource converter of the world: a row of slots that all count down at
// once, each turning a recipe (taken by the caller) into one unit of an
// item over the item's production time. Slots are claimed when done, may be
// bought up to the type's maximum, and are never removed.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Signal.h"
#include "game/economy/ItemReward.h"
#include "game/world/StaticEntity.h"

namespace canopy {

class ItemType;
class ResourceConverterEntityType;

class ResourceConverterEntity : public StaticEntity {
public:
    // One slot: the item being made (none: the slot is empty) and the
    // seconds left.
    struct QueueItem {
        const canopy::ItemType* ItemType = nullptr;
        float TimeLeft = 0.0f;

        // Done; an empty slot is too.
        bool IsComplete() const { return TimeLeft <= 0.0f; }
        bool IsEmpty() const { return ItemType == nullptr; }
        // The item type and its production time.
        void SetData(const canopy::ItemType* itemType);
        // Empty, 0 s.
        void Reset() {
            ItemType = nullptr;
            TimeLeft = 0.0f;
        }
    };

    // For the save reader.
    ResourceConverterEntity() = default;
    // BaseSlots empty slots.
    ResourceConverterEntity(const canopy::ResourceConverterEntityType* type, std::string viewGuid);

    // Every slot, empty or not, runs down by the whole elapsed time.
    void Tick(float elapsedTime) override;

    // The type; saved as the entity's type.
    const canopy::ResourceConverterEntityType* ResourceConverterEntityType() const;
    void SetResourceConverterEntityType(const canopy::ResourceConverterEntityType* type);

    const std::vector<QueueItem>& Queue() const { return converterQueue; }
    int SlotCount() const { return static_cast<int>(converterQueue.size()); }
    int MaxQueueCount() const { return SlotCount(); }
    // MaxSlots minus the slots owned.
    int AvailableExtraSlots() const;
    // Some slot is empty.
    bool CanQueueNewConverter() const;
    // The price of the next slot: the type's costs at (slots - BaseSlots),
    // clamped to the list; empty without costs.
    std::vector<ItemReward> ResourcesNeededToUpgrade() const;

    // The first empty slot starts making the item, then the change is
    // announced. A full converter ignores it. Takes no recipe: the caller does.
    void QueueResource(const canopy::ItemType* itemType);
    // Pays one unit of the slot's item as a pickup collected at once,
    // announces it, and moves the emptied slot to the back. It does not test
    // IsComplete: the caller does. An empty slot pays nothing.
    void Claim(std::size_t slotIndex);
    // The same for a slot of Queue().
    void Claim(const QueueItem& slot);
    // Appends an empty slot and announces it. It does not test MaxSlots: the
    // caller does.
    void UnlockExtraSlot();

    // Save hook after reading: at least BaseSlots slots, and an obsolete
    // record without an item is dropped.
    void OnDeserialized();
    // The save reader's report of a member of this converter that could not
    // be read; it skips that member and goes on.
    void OnError() const;

    // A slot was filled, claimed or added.
    Signal<> QueueChangedSignal;
    // Nothing dispatches it; the converter screen listens to it.
    Signal<> CurrentItemChangedSignal;

    // saved: ResourceConverterEntityType (the entity's type), converterQueue, activeItem
    std::vector<QueueItem> converterQueue;
    // The record of old saves; nothing reads it.
    std::optional<QueueItem> activeItem;
};

}  // namespace canopy
