/*
 * Pays an item amount into the world's inventory, shows the refusal when there is no room, and
 * reads and merges lists of item pairs. Collect does not ask IsCollectable itself, so a caller
 * that wants the refusal has to test first and call HandleNotCollectable. The current world is
 * looked up on each call and may be absent.
 */
#include "game/economy/ItemReward.h"

#include <algorithm>

#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"
#include "game/core/AssetReferences.h"
#include "game/economy/ItemType.h"
#include "game/economy/RefusalLabel.h"
#include "game/services/Analytics.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/Localization.h"
#include "game/world/World.h"

namespace canopy {

ItemReward::ItemReward(const ItemType* itemType, int amount, ItemSource source)
    : itemType(itemType), amount(amount), Source(source) {}

std::string ItemReward::Sprite() const { return itemType ? itemType->Sprite : std::string(); }

bool ItemReward::IsCollectable() const {
    const auto& world = World::Instance();
    // Without a world the answer is false, and the short circuit keeps the inventory from being
    // reached through an empty pointer.
    return world && world->Inventory.CanAdd(itemType, amount);
}

// The item type is shared, not copied, and the clone starts with forceGroup false because the
// constructor does not take it.
std::shared_ptr<IReward> ItemReward::Clone() const { return std::make_shared<ItemReward>(itemType, amount, Source); }

void ItemReward::Collect() const {
    const auto& world = World::Instance();
    if (!world) {
        engine::Log::Error("ItemReward: no world to pay " + std::to_string(amount) + " of '" +
                           (itemType ? itemType->Name() : std::string("no item")) + "' into");
        return;
    }
    // Add may cut the amount to the free space, and how much arrived is not returned to the
    // caller.
    world->Inventory.Add(itemType, amount, Source);
}

void ItemReward::HandleNotCollectable(engine::Vector3 worldPosition) const {
    const std::string text = Localization::GetTranslation("UI/Label/InventoryFull");
    // Sent before the label is tried, so the report goes out whichever way the text is shown.
    Analytics::Service().DispatchInventoryFull(Source);
    // Show can be unset, hence the test before the call. When it returns true the log line and the
    // sound below are skipped.
    if (RefusalLabel::Show && RefusalLabel::Show(text, worldPosition)) return;
    // Without the screen (a test's world) the label is a log line.
    engine::Log::Info("Label at (" + std::to_string(worldPosition.x) + ", " + std::to_string(worldPosition.y) + ", " +
                      std::to_string(worldPosition.z) + "): " + text);
    if (const AssetReferences* references = AssetReferences::Instance())
        AudioMiddleware::PlayOneShot(references->SoundpathUINegative, worldPosition);
}

// A cost of 2 apples, 1 water and 3 apples becomes 5 apples and 1 water. Pairs without an item
// type are merged with each other in the same way.
std::vector<ItemReward> ItemReward::SumByType(const std::vector<ItemReward>& pairs) {
    std::vector<ItemReward> summed;
    for (const ItemReward& pair : pairs) {
        auto same = std::find_if(summed.begin(), summed.end(),
                                 [&pair](const ItemReward& kept) { return kept.itemType == pair.itemType; });
        if (same == summed.end())
            summed.emplace_back(pair.itemType, pair.amount, pair.Source);
        else
            same->amount += pair.amount;
    }
    return summed;
}

void ItemReward::ReadList(const nlohmann::json& data, const char* field, engine::AssetReader& reader,
                          std::vector<ItemReward>& out) {
    reader.Records(data, field, "a list of {\"itemType\", \"amount\"} pairs", "an {\"itemType\", \"amount\"} pair",
                   out, [&](const nlohmann::json& entry, const std::string& name, ItemReward& pair) {
                       pair.amount = reader.Value(entry, "amount", 0);
                       const std::string source = reader.Value(entry, "Source", "Unknown");
                       if (const auto parsed = ItemSourceFromString(source))
                           pair.Source = *parsed;
                       else
                           reader.Error(name + ".Source", "unknown item source '" + source + "'");
                       // A missing item type and an empty text are treated alike. The return comes
                       // before Reference, so no slot is registered for such a pair, while its
                       // amount and source have already been read.
                       if (!engine::AssetReader::Has(entry, "itemType") ||
                           (entry["itemType"].is_string() && entry["itemType"].get<std::string>().empty())) {
                           reader.Error(name + ".itemType", "an item pair needs an item type");
                           return;
                       }
                       reader.Reference(entry, "itemType", pair.itemType);
                   });
}

}  // namespace canopy
