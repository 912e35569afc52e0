/*
 * Feeds the counter of its base class with the amounts of one item type that enter the inventory.
 * The type comes from the asset through Read, or from a template through CreateClone, and also
 * supplies the label and icon.
 */
#include "game/goals/ItemQuestRequirement.h"

#include "game/economy/ItemType.h"
#include "game/services/Localization.h"
#include "game/world/World.h"

namespace canopy {

std::string ItemQuestRequirement::Label() const {
    return TermLabel("Quests/Description/CollectItem", "item",
                     ItemType ? Localization::GetTranslation(ItemType->Title) : std::string());
}

std::string ItemQuestRequirement::Icon() const { return ItemType ? ItemType->Sprite : std::string(); }

std::string ItemQuestRequirement::ToString() const {
    return "ItemQuestRequirement: Collect " + std::to_string(currentAmount) + "/" + std::to_string(amountNeeded) +
           " from " + (ItemType ? ItemType->Name() : std::string("None"));
}

void ItemQuestRequirement::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    CountingQuestRequirement::Read(data, reader);
    reader.Reference(data, "ItemType", ItemType);
}

void ItemQuestRequirement::OnInitialize() {
    // Without a world there is no inventory to hear, so nothing is subscribed.
    if (World* world = World::Instance().get()) Listen(world->Inventory.ItemAddedSignal, this, &ItemQuestRequirement::OnItemAdded);
}

std::shared_ptr<QuestRequirement> ItemQuestRequirement::CreateClone() const {
    auto clone = CloneCounter<ItemQuestRequirement>();
    // QuestRequirement::Clone copies the shared fields afterwards; the item type belongs to this
    // kind and is copied here.
    clone->ItemType = ItemType;
    return clone;
}

void ItemQuestRequirement::OnItemAdded(const canopy::ItemType* itemType, int amount) {
    // Types are compared by pointer. An addition of 5 counts 5, not one event.
    if (itemType == ItemType) Count(amount);
}

}  // namespace canopy
