#include "game/economy/ItemReward.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"
#include "game/core/AssetReferences.h"
#include "game/economy/ItemType.h"
#include "game/services/Analytics.h"
#include "game/services/Audio.h"
#include "game/services/Localization.h"
#include "game/world/World.h"

namespace canopy {

ItemReward::ItemReward(const ItemType* itemType, int amount, ItemSource source)
    : itemType(itemType), amount(amount), Source(source) {}

std::string ItemReward::Sprite() const { return itemType ? itemType->Sprite : std::string(); }

bool ItemReward::IsCollectable() const {
    const auto& world = World::Instance();
    return world && world->Inventory.CanAdd(itemType, amount);
}

std::shared_ptr<IReward> ItemReward::Clone() const { return std::make_shared<ItemReward>(itemType, amount, Source); }

void ItemReward::Collect() const {
    const auto& world = World::Instance();
    if (!world) {
        engine::Log::Error("ItemReward: no world to pay " + std::to_string(amount) + " of '" +
                           (itemType ? itemType->Name() : std::string("no item")) + "' into");
        return;
    }
    world->Inventory.Add(itemType, amount, Source);
}

void ItemReward::HandleNotCollectable(engine::Vector3 worldPosition) const {
    // Floating labels come with the screen layer; until then the label is a log line.
    engine::Log::Info("Label at (" + std::to_string(worldPosition.x) + ", " + std::to_string(worldPosition.y) + ", " +
                      std::to_string(worldPosition.z) + "): " + Localization::GetTranslation("UI/Label/InventoryFull"));
    if (const AssetReferences* references = AssetReferences::Instance())
        Audio::PlayOneShot(references->SoundpathUINegative, worldPosition);
    Analytics::Service().DispatchInventoryFull(Source);
}

void ItemReward::ReadList(const nlohmann::json& data, const char* field, engine::AssetReader& reader,
                          std::vector<ItemReward>& out) {
    out.clear();
    if (!engine::AssetReader::Has(data, field)) return;
    const nlohmann::json& list = data[field];
    if (!list.is_array()) {
        reader.Error(field, "expected a list of {\"itemType\", \"amount\"} pairs");
        return;
    }
    out.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string name = std::string(field) + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            reader.Error(name, "expected an {\"itemType\", \"amount\"} pair");
            continue;
        }
        out[i].amount = reader.Value(entry, "amount", 0);
        const std::string source = reader.Value(entry, "Source", "Unknown");
        if (const auto parsed = ItemSourceFromString(source))
            out[i].Source = *parsed;
        else
            reader.Error(name + ".Source", "unknown item source '" + source + "'");
    }
    // Only now, with the list at its final size, may the reader keep slots into it.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        if (!entry.is_object()) continue;
        const std::string name = std::string(field) + "[" + std::to_string(i) + "].itemType";
        if (!engine::AssetReader::Has(entry, "itemType") ||
            (entry["itemType"].is_string() && entry["itemType"].get<std::string>().empty())) {
            reader.Error(name, "an item pair needs an item type");
            continue;
        }
        reader.Reference(entry, "itemType", out[i].itemType);
    }
}

}  // namespace canopy
