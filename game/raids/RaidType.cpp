/*
 * Fills a raid's data from its JSON: the dialogs with their speakers, the starting cost and the
 * reward pool.
 */
#include "game/raids/RaidType.h"

#include "game/world/CharacterType.h"

namespace canopy {

void RaidType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    StartDialog = reader.Value(data, "StartDialog", "");
    reader.Reference(data, "StartDialogCharacter", StartDialogCharacter);
    EndDialog = reader.Value(data, "EndDialog", "");
    reader.Reference(data, "EndDialogCharacter", EndDialogCharacter);
    ItemReward::ReadList(data, "Requirements", reader, Requirements);
    ItemReward::ReadList(data, "Rewards", reader, Rewards);
    // Only the rewards are marked as raid pay; the requirements keep the source ReadList left them
    // with.
    for (ItemReward& reward : Rewards) reward.Source = ItemSource::Raid;
    CanBeSpeedUpWithHardCurrency = reader.Value(data, "CanBeSpeedUpWithHardCurrency", true);
}

}  // namespace canopy
