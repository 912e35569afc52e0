/*
 * Works out which reward tier a player is on from TimesCompleted alone, and compares that tier's
 * goal with the running total in Progression. Goal, reward and texts are derived afresh on each
 * call through CurrentEntry, so nothing needs updating when a tier is collected except the
 * counter.
 */
#include "game/goals/Achievement.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "game/economy/Collectable.h"
#include "game/economy/ItemReward.h"
#include "game/services/Localization.h"

namespace canopy {
namespace {

int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// With entries of 10 progress for 2 uses and then 25 repeating for ever, the goals run 10, 20, 45,
// 70. For TimesCompleted 3 the first entry is passed, leaving firstTier 2 and goal 20; the second
// adds (3 - 2 + 1) x 25 = 50, giving 70. An entry with 0 uses is stepped over and adds nothing.
const AchievementType::ProgressReward* Achievement::CurrentEntry(long long& goal) const {
    goal = 0;
    if (!Type || TimesCompleted < 0) return nullptr;
    // Tiers of one entry are counted at once rather than walked, so an
    // entry repeating for ever costs nothing however many tiers are done.
    long long firstTier = 0;
    for (const AchievementType::ProgressReward& entry : Type->ProgressRewards) {
        if (entry.Uses < 0 || TimesCompleted < firstTier + entry.Uses) {
            goal += (TimesCompleted - firstTier + 1) * entry.AdditionalProgressNeeded;
            return &entry;
        }
        firstTier += entry.Uses;
        goal += static_cast<long long>(entry.Uses) * entry.AdditionalProgressNeeded;
    }
    return nullptr;
}

std::optional<AchievementType::ProgressReward> Achievement::GetProgressRewardWithAdditionalAsTotalProgress() const {
    long long goal = 0;
    const AchievementType::ProgressReward* entry = CurrentEntry(goal);
    if (!entry) return std::nullopt;
    AchievementType::ProgressReward tier = *entry;
    // The goal is summed in 64 bits and limited only here, so a long ladder stops at the int limit
    // instead of wrapping.
    tier.AdditionalProgressNeeded = ClampToInt(goal);
    return tier;
}

int Achievement::GetProgressionGoal() const {
    const auto tier = GetProgressRewardWithAdditionalAsTotalProgress();
    return tier ? tier->AdditionalProgressNeeded : -1;
}

// A record without a type, or with a negative TimesCompleted, has no current tier and so also
// reads as completed.
bool Achievement::IsCompleted() const { return GetProgressionGoal() == -1; }

bool Achievement::IsReadyForCollection() const {
    const int goal = GetProgressionGoal();
    return goal != -1 && Progression >= goal;
}

const ItemReward* Achievement::Reward() const {
    long long goal = 0;
    const AchievementType::ProgressReward* entry = CurrentEntry(goal);
    return entry ? &entry->Reward : nullptr;
}

std::string Achievement::Translated(const std::string& term) const {
    return Localization::GetTranslation(term, {{"needed", std::to_string(GetProgressionGoal())}});
}

std::string Achievement::Title() const { return Type ? Translated(Type->Title) : std::string(); }

std::string Achievement::Description() const { return Type ? Translated(Type->Description) : std::string(); }

std::string Achievement::CompletedProgressText() const {
    const std::string suffix = Type ? Localization::GetTranslation(Type->CompletedSuffix) : std::string();
    return std::to_string(Progression) + " " + suffix;
}

// Pays one tier per call: at a total of 50 with goals 10, 20, 45 and 70, three calls succeed and
// the fourth returns false. The counter moves last because Reward() depends on it; raising it
// earlier would pay the next tier's reward.
bool Achievement::CollectReward(engine::Vector3 position) {
    if (!IsReadyForCollection()) return false;
    if (const ItemReward* reward = Reward()) {
        auto paid = std::make_shared<ItemReward>(reward->itemType, reward->amount, reward->Source);
        for (const auto& pickup : Collectable::CreateCollectables(paid, position)) pickup->Collect(true);
    }
    ++TimesCompleted;
    return true;
}

}  // namespace canopy
