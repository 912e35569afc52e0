/*
 * Runs a row of production slots that count down side by side. QueueResource puts an item into the
 * first empty slot, Tick lowers the timers, and Claim pays the item and moves the emptied slot to
 * the end. The slot vector is the shared state: its order changes with a claim and its storage may
 * move when a slot is added, so indices and references from Queue() are short-lived. Changes are
 * announced through signals, whose listeners may call back into the converter.
 */
#include "game/economy/ResourceConverterEntity.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/economy/Collectable.h"
#include "game/economy/ItemType.h"
#include "game/economy/ResourceConverterEntityType.h"

namespace canopy {

void ResourceConverterEntity::QueueItem::SetData(const canopy::ItemType* itemType) {
    ItemType = itemType;
    // Assigned, not added, so whatever an empty slot has run below 0 does not shorten the new
    // production.
    TimeLeft = itemType ? static_cast<float>(itemType->TimeToProduce) : 0.0f;
}

ResourceConverterEntity::ResourceConverterEntity(const canopy::ResourceConverterEntityType* type, std::string viewGuid)
    : StaticEntity(type, std::move(viewGuid)) {
    // A negative BaseSlots counts as 0; cast directly to an unsigned size it would ask for an
    // enormous vector.
    if (type) converterQueue.resize(static_cast<std::size_t>(std::max(0, type->BaseSlots)));
}

const canopy::ResourceConverterEntityType* ResourceConverterEntity::ResourceConverterEntityType() const {
    // Gives null both without a type and for a type of another class, so callers test the result
    // before use.
    return dynamic_cast<const canopy::ResourceConverterEntityType*>(EntityType);
}

void ResourceConverterEntity::SetResourceConverterEntityType(const canopy::ResourceConverterEntityType* type) {
    SetType(type);
}

void ResourceConverterEntity::Tick(float elapsedTime) {
    StaticEntity::Tick(elapsedTime);
    // A NaN would stay in TimeLeft for good, and since NaN <= 0 is false, the slot would never be
    // complete.
    if (!std::isfinite(elapsedTime)) return;
    // In parallel: an empty slot keeps falling below 0 until it is filled.
    for (QueueItem& slot : converterQueue) slot.TimeLeft -= elapsedTime;
}

int ResourceConverterEntity::AvailableExtraSlots() const {
    const auto* type = ResourceConverterEntityType();
    // Negative when the converter owns more than MaxSlots.
    return type ? type->MaxSlots - SlotCount() : 0;
}

bool ResourceConverterEntity::CanQueueNewConverter() const {
    return std::any_of(converterQueue.begin(), converterQueue.end(), [](const QueueItem& slot) { return slot.IsEmpty(); });
}

std::vector<ItemReward> ResourceConverterEntity::ResourcesNeededToUpgrade() const {
    const auto* type = ResourceConverterEntityType();
    if (!type || type->UpgradeSlotCosts.empty()) return {};
    const int last = static_cast<int>(type->UpgradeSlotCosts.size()) - 1;
    // With BaseSlots 2 and three costs, 2 slots give index 0, 4 slots give 2, and 6 slots give 4,
    // clamped to 2. The early return for an empty list keeps the upper bound from being -1.
    const int index = std::clamp(SlotCount() - type->BaseSlots, 0, last);
    return type->UpgradeSlotCosts[static_cast<std::size_t>(index)].Cost;
}

void ResourceConverterEntity::QueueResource(const canopy::ItemType* itemType) {
    if (!itemType) return;
    const auto free = std::find_if(converterQueue.begin(), converterQueue.end(),
                                   [](const QueueItem& slot) { return slot.IsEmpty(); });
    if (free == converterQueue.end()) return;
    // The slot is filled before either signal goes out, so listeners already find the item in the
    // queue.
    free->SetData(itemType);
    QueueChangedSignal.Dispatch();
    EventBus::ItemQueuedInResourceConverterSignal.Dispatch(this, itemType);
}

void ResourceConverterEntity::Claim(std::size_t slotIndex) {
    if (slotIndex >= converterQueue.size()) {
        engine::Log::Warning("ResourceConverterEntity: no slot " + std::to_string(slotIndex) + " to claim on " + ViewGuid);
        return;
    }
    // Copied out of the slot because the queue may be different once the signal below has been
    // dispatched.
    const canopy::ItemType* itemType = converterQueue[slotIndex].ItemType;
    if (!itemType) {
        engine::Log::Warning("ResourceConverterEntity: slot " + std::to_string(slotIndex) + " of " + ViewGuid +
                             " is empty; nothing to claim");
        return;
    }
    const auto* type = ResourceConverterEntityType();
    const ItemSource source = type ? type->ItemSource : ItemSource::Unknown;
    const std::vector<std::shared_ptr<IReward>> rewards = {std::make_shared<ItemReward>(itemType, 1, source)};
    for (const auto& pickup : Collectable::CreateCollectables(rewards, WorldPosition())) pickup->Collect(true);
    // Dispatched after the pickup is collected but before the slot is emptied, so a listener still
    // sees the item in its slot.
    EventBus::ItemCollectedFromResourceConverterSignal.Dispatch(this, itemType);
    // A listener may have changed the queue; the slot is found again.
    if (slotIndex < converterQueue.size() && converterQueue[slotIndex].ItemType == itemType) {
        // Erasing and appending keeps the slot count: claiming slot 0 of A, B, C leaves B, C,
        // empty. Later items move down one index, so a caller that claims several slots in a loop
        // must allow for the shift.
        converterQueue.erase(converterQueue.begin() + static_cast<std::ptrdiff_t>(slotIndex));
        converterQueue.emplace_back();
    }
    QueueChangedSignal.Dispatch();
}

void ResourceConverterEntity::Claim(const QueueItem& slot) {
    // Matched by address, not by content, so a copy of a slot is refused with the warning. The
    // search must end at the match, because the claim rearranges the vector being searched.
    for (std::size_t i = 0; i < converterQueue.size(); ++i)
        if (&converterQueue[i] == &slot) return Claim(i);
    engine::Log::Warning("ResourceConverterEntity: the claimed slot is not one of " + ViewGuid);
}

void ResourceConverterEntity::UnlockExtraSlot() {
    // May reallocate the vector, which invalidates references and pointers to its slots.
    converterQueue.emplace_back();
    QueueChangedSignal.Dispatch();
    EventBus::ResourceConverterSlotUpgradedSignal.Dispatch(this);
}

void ResourceConverterEntity::OnDeserialized() {
    const auto* type = ResourceConverterEntityType();
    // Without a type nothing is added. A save with 1 slot and BaseSlots 3 calls UnlockExtraSlot
    // twice, and both calls dispatch their signals.
    const int base = type ? type->BaseSlots : 0;
    while (SlotCount() < base) UnlockExtraSlot();
    if (activeItem && !activeItem->ItemType) activeItem.reset();
}

void ResourceConverterEntity::OnError() const { engine::Log::Warning("OnError!"); }

}  // namespace canopy
