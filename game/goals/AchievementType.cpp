/*
 * Reads an achievement's texts and reward ladder, and moves the progress that the world keeps for
 * it. The type itself is const and holds no progress: both ways of adding go through Record(),
 * which looks the record up in the current world each time, so they follow a change of world.
 */
#include "game/goals/AchievementType.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "game/goals/Achievement.h"
#include "game/services/ItemSource.h"
#include "game/world/World.h"
#include "game/economy/ItemType.h"

namespace canopy {

void AchievementType::AddProgression(int value) const {
    Achievement* record = Record();
    if (!record) {
        engine::Log::Error("AchievementType: no achievement record of " + Name() + " in the world");
        return;
    }
    // Adding in 64 bits avoids signed overflow before the clamp: 2147483645 plus 5 ends at
    // 2147483647. A negative value lowers the total.
    const long long sum = static_cast<long long>(record->Progression) + value;
    record->Progression = static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Achievement* AchievementType::Record() const {
    const auto& world = World::Instance();
    return world ? world->GetAchievement(this) : nullptr;
}

// Never lowers a record, so it can be repeated without counting twice: a record of 3 with a total
// of 8 gains 5, and one of 9 stays at 9. Unlike AddProgression it returns silently when there is
// no record.
void AchievementType::CatchUpTo(long long total) const {
    const Achievement* record = Record();
    if (!record || record->Progression >= total) return;
    const long long missing = total - record->Progression;
    AddProgression(static_cast<int>(std::min<long long>(missing, std::numeric_limits<int>::max())));
}

void AchievementType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    Title = reader.Value(data, "Title", "");
    Description = reader.Value(data, "Description", "");
    CompletedSuffix = reader.Value(data, "CompletedSuffix", "");
    reader.Records(data, "ProgressRewards", "a list of reward tiers", "a reward tier", ProgressRewards,
                   [&](const nlohmann::json& entry, const std::string& name, ProgressReward& tier) {
                       tier.AdditionalProgressNeeded = reader.Value(entry, "AdditionalProgressNeeded", 10);
                       tier.Uses = reader.Value(entry, "Uses", 1);
                       // The key has to be tested first, because indexing a const json object with
                       // a missing key is undefined. A tier without a reward keeps the progress
                       // and uses read above.
                       if (!engine::AssetReader::Has(entry, "Reward")) return;
                       const nlohmann::json& reward = entry["Reward"];
                       if (!reward.is_object()) {
                           reader.Error(name + ".Reward", "expected an {\"itemType\", \"amount\"} pair");
                           return;
                       }
                       tier.Reward.amount = reader.Value(reward, "amount", 0);
                       const std::string source = reader.Value(reward, "Source", "Unknown");
                       // An unknown source is reported and leaves the reward's default source in
                       // place; the item reference is still read.
                       if (const auto parsed = ItemSourceFromString(source))
                           tier.Reward.Source = *parsed;
                       else
                           reader.Error(name + ".Reward.Source", "unknown item source '" + source + "'");
                       reader.Reference(reward, "itemType", tier.Reward.itemType);
                   });
}

}  // namespace canopy
