#pragma once
// The definition of one achievement: what it counts over the whole game and
// its ladder of reward tiers. The player's progress lives in the world's
// Achievement record of the type; each kind of achievement subscribes to
// its one game event in StartListening and adds to that record.
//
// Authored under the resource folder "Achievements":
//   "Title", "Description", "CompletedSuffix": terms ("{needed}" is the goal)
//   "ProgressRewards": [{"AdditionalProgressNeeded": 10,
//                        "Reward": {"itemType": "<guid>", "amount": 5, "Source": "Challenge"},
//                        "Uses": 1}]

#include <string>
#include <vector>

#include "engine/core/ScopedConnection.h"
#include "game/core/SerializableType.h"
#include "game/economy/ItemReward.h"

namespace canopy {

class Achievement;

class AchievementType : public SerializableType {
public:
    static constexpr const char* RESOURCE_FOLDER = "Achievements";

    // One entry of the reward ladder, making Uses consecutive tiers.
    struct ProgressReward {
        // Progress of each tier on top of the previous tier's goal.
        int AdditionalProgressNeeded = 10;
        ItemReward Reward;
        // Negative: the entry repeats for ever; 0: it makes no tier.
        int Uses = 1;
    };

    std::string Title;
    std::string Description;
    std::string CompletedSuffix;
    std::vector<ProgressReward> ProgressRewards;

    // Subscribe to the kind's event (into listening) and catch up with what
    // the world holds; the base counts nothing. The type's record must exist before.
    virtual void StartListening() const {}
    void StopListening() const { listening.Reset(); }

    // Adds the value to the world's record of this type, stopping at the
    // 32-bit limit.
    void AddProgression(int value) const;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

protected:
    AchievementType() = default;

    // The kind's one subscription: a type unloaded with its runtime is
    // heard no more, even by the game-wide signals that outlive it.
    mutable engine::ScopedConnection listening;

    // The world's record of this type, or none.
    Achievement* Record() const;
    // Raises the record to the total when it shows less.
    void CatchUpTo(long long total) const;
};

}  // namespace canopy
