/*
 * Turns authored JSON into progression keys and item pairs for the dialog behaviours, reporting
 * bad records through the read context.
 */
#include "game/dialogs/behaviours/BehaviourFields.h"

#include "game/economy/ItemType.h"

namespace canopy {

void BehaviourFields::ReadKey(const nlohmann::json& fields, const char* field, engine::SceneReadContext& context,
                              ProgressionKey& key) {
    // When no guid can be read, the key keeps the value it had before the call.
    if (std::string guid; context.ReadGuid(fields, field, guid)) key = ProgressionKey(guid);
}

void BehaviourFields::ReadItems(const nlohmann::json& fields, const char* field, engine::SceneReadContext& context,
                                std::vector<ItemReward>& items) {
    context.Records(fields, field, "a list of {\"itemType\", \"amount\"} pairs", "an {\"itemType\", \"amount\"} pair",
                    items, [&](const nlohmann::json& record, const std::string& name, ItemReward& pair) {
                        context.Read(record, "amount", pair.amount);
                        const std::string itemField = name + ".itemType";
                        ReadAsset<ItemType>(record, "itemType", context, pair.itemType, "item type");
                        // A guid that names no asset is reported by ReadAsset and then again here
                        // if the slot is still null; a missing guid is reported only here.
                        if (!pair.itemType) context.Error(itemField, "an item pair needs an item type");
                    });
}

}  // namespace canopy
