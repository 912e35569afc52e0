/*
 * Turns authored job data into what the game asks of a job: texts, progression keys, speed-up
 * price, rewards and whether it is unlocked. Read fills the fields from JSON, and the other
 * methods derive their answers from them, so they mean little before it has run. The job type
 * itself stays constant afterwards apart from the cached job-done key; what changes during play is
 * kept in the Job, the JobEntity and the World. Completion passes through OnJobCompleted, which
 * touches the entity and then the world's progression.
 */
#include "game/world/JobType.h"

#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/AssetReferences.h"
#include "game/core/IListExtension.h"
#include "game/economy/ItemType.h"
#include "game/economy/MonetizationHelper.h"
#include "game/services/Localization.h"
#include "game/world/CharacterType.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/World.h"

namespace canopy {

// Built on the first call and kept in a mutable member, so the Guid must be final by then: a later
// change of it would not reach the cached key.
const ProgressionKey& JobType::JobDoneProgressionKey() const {
    if (jobDoneKey.IsEmpty()) jobDoneKey = ProgressionKey(ProgressionKey::JOB_DONE_PREFIX + Guid());
    return jobDoneKey;
}

ProgressionKey JobType::JobVisitedProgressionKey() const {
    return ProgressionKey(ProgressionKey::JOB_VISITED_PREFIX + Guid());
}

std::string JobType::Title() const {
    return Localization::GetTranslation("Jobs/" + LocalizationTermRoot + "/Start/Title");
}

std::string JobType::Description() const {
    return Localization::GetTranslation("Jobs/" + LocalizationTermRoot + "/Start/Description");
}

std::string JobType::TitleInProgress() const {
    return Localization::GetTranslation("Jobs/" + LocalizationTermRoot + "/Progress/Title");
}

// The entity is ignored here; the parameter lets an override word the text for a particular one.
std::string JobType::GetDescriptionInProgress(const JobEntity*) const {
    return Localization::GetTranslation("Jobs/" + LocalizationTermRoot + "/Progress/Description");
}

// An authored price wins outright. Otherwise the factor scales the time before it is converted: a
// factor of 0.5 and a Duration() of 600 price 300 units of time. Duration() is virtual, so a
// subclass's own duration is what gets priced.
std::vector<ItemReward> JobType::BaseSpeedUpRequirements() const {
    if (!speedUpRequirements.empty()) return speedUpRequirements;
    const AssetReferences* references = AssetReferences::Instance();
    const int price = MonetizationHelper::GetHardcurrencyFromTime(speedUpCostFactor * static_cast<float>(Duration()));
    // Without AssetReferences the reward still carries the price but has a null item type, so
    // callers must cope with that.
    return {ItemReward(references ? references->HardCurrencyItemType : nullptr, price, Source)};
}

// Looks at the fixed rewards only, so a job that pays nothing but a random extra yields null.
const ItemReward* JobType::GetFirstItemReward() const {
    const auto& items = rewards.ItemRewards();
    return items.empty() ? nullptr : &items.front();
}

canopy::RewardCollection JobType::CreateRewards() const {
    canopy::RewardCollection result(rewards);
    result.SetSource(Source);
    // Filtering before the draw means an unavailable item cannot use up the one pick.
    std::vector<const ItemReward*> available;
    for (const ItemReward& pair : singleRandomItemRewards)
        if (pair.itemType && pair.itemType->IsAvailable()) available.push_back(&pair);
    if (const ItemReward* drawn = IListExtension::Random(available)) {
        // The list is copied, extended and set back whole. The drawn item gets Source in its
        // constructor, as SetSource ran before it was added.
        auto items = result.ItemRewards();
        items.emplace_back(drawn->itemType, drawn->amount, Source);
        result.SetItemReward(std::move(items));
    }
    return result;
}

// Availability is not asked, so this can be true for a random item that CreateRewards would
// currently leave out.
bool JobType::CanReward(const ItemType* itemType) const {
    if (rewards.ContainsItemInReward(itemType)) return true;
    for (const ItemReward& pair : singleRandomItemRewards)
        if (pair.itemType == itemType) return true;
    return false;
}

// The Job receives a pointer to this type; the entity and character matter only to overrides.
std::shared_ptr<Job> JobType::CreateJob(JobEntity*, const CharacterType*) const { return std::make_shared<Job>(this); }

void JobType::OnJobCompleted(JobEntity& jobEntity) const {
    // The entity's hook runs before the key is set, so code in the hook cannot yet count on this
    // completion's key. The next line needs an existing World.
    jobEntity.OnJobCompleted(this);
    World::Instance()->Progression.SetKey(JobDoneProgressionKey());
}

bool JobType::IsValidJobEntity(const JobEntity*) const { return true; }

std::vector<const JobType*> JobType::All() {
    return engine::Runtime::Current().Assets().LoadAll<JobType>(RESOURCE_FOLDER);
}

void JobType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    LocalizationTermRoot = reader.Value(data, "LocalizationTermRoot", "");
    // Every text other than "EcoPoints" counts as None, without an error.
    UtilityBarGroup = reader.Value(data, "UtilityBarGroup", std::string("None")) == "EcoPoints" ? UtilityBarGroups::EcoPoints
                                                                                             : UtilityBarGroups::None;
    InspectOverrideIcon = reader.Value(data, "InspectOverrideIcon", "");
    DoneOverrideIcon = reader.Value(data, "DoneOverrideIcon", "");
    QuestIcon = reader.Value(data, "QuestIcon", "");
    AnimationKey = reader.Value(data, "AnimationKey", "");
    SoundpathJobAssignOverride = reader.Value(data, "SoundpathJobAssignOverride", "");
    SoundpathJobDoneOverride = reader.Value(data, "SoundpathJobDoneOverride", "");
    SoundpathJobCompleteOverride = reader.Value(data, "SoundpathJobCompleteOverride", "");
    SoundpathSpeedup = reader.Value(data, "SoundpathSpeedup", "");
    duration = reader.Value(data, "duration", 0);
    // A negative duration is reported and then read as 0, so -5 gives a job that takes no time
    // instead of a negative speed-up price.
    if (duration < 0) {
        reader.Error("duration", "a job cannot last less than no time");
        duration = 0;
    }
    speedUpCostFactor = reader.Value(data, "speedUpCostFactor", 1.0f);
    reader.Reference(data, "character", character);
    reader.ReferenceList(data, "additionalCharacters", additionalCharacters);
    ItemReward::ReadList(data, "requirements", reader, requirements);
    ItemReward::ReadList(data, "speedUpRequirements", reader, speedUpRequirements);
    AllowBuyMissingResources = reader.Value(data, "AllowBuyMissingResources", true);
    CanAutoFinish = reader.Value(data, "CanAutoFinish", false);
    ExhaustStaticEntityAfterJobCompleted = reader.Value(data, "ExhaustStaticEntityAfterJobCompleted", -1);
    RequiredExperienceLevel = reader.Value(data, "RequiredExperienceLevel", 0);
    RequiredProgressionKeys = AssetReferences::ReadKeys(reader, data, "RequiredProgressionKeys");
    canopy::RewardCollection::Read(data, "rewards", reader, rewards);
    ItemReward::ReadList(data, "singleRandomItemRewards", reader, singleRandomItemRewards);
    InstantRainReward = reader.Value(data, "InstantRainReward", false);
    ShowJobAvailableIcon = reader.Value(data, "ShowJobAvailableIcon", false);
    ShowTimerIcon = reader.Value(data, "ShowTimerIcon", false);
    TimerWorldIconType = reader.Value(data, "TimerWorldIconType", WORLD_ICON_JOB_STATUS);
    ShowJobDoneIcon = reader.Value(data, "ShowJobDoneIcon", false);
    DoneWorldIconType = reader.Value(data, "DoneWorldIconType", WORLD_ICON_JOB_DONE);
    ShowCheckmarkWhenEnoughResources = reader.Value(data, "ShowCheckmarkWhenEnoughResources", false);
    ShowInUtilityBar = reader.Value(data, "ShowInUtilityBar", false);
    BouncingWorldIcon = reader.Value(data, "BouncingWorldIcon", false);
    progressionKeyOnCompletion = AssetReferences::ReadKey(reader, data, "progressionKeyOnCompletion");
    AdditionalProgressionKeysOnCompletion = AssetReferences::ReadKeys(reader, data, "AdditionalProgressionKeysOnCompletion");
    ShowNotificationOnComplete = reader.Value(data, "ShowNotificationOnComplete", false);
    NotificationText = reader.Value(data, "NotificationText", "");
    const std::string source = reader.Value(data, "Source", "Unknown");
    // An unknown name is reported and leaves Source at the value it had before.
    if (const auto parsed = ItemSourceFromString(source))
        Source = *parsed;
    else
        reader.Error("Source", "unknown item source '" + source + "'");
}

// The level bound is inclusive: with RequiredExperienceLevel 5, a world at level 5 passes and one
// at 4 fails. An empty key list demands nothing.
bool JobType::IsUnlockedIn(const World& world) const {
    if (world.ExperienceLevel < RequiredExperienceLevel) return false;
    for (const ProgressionKey& key : RequiredProgressionKeys)
        if (!world.Progression.HasKey(key)) return false;
    return true;
}

const JobType* JobType::IfUnlocked(const JobType* job) {
    // The Exists test must come before Instance is dereferenced. A null job gives null, so callers
    // can pass an unset reference straight in.
    if (!job || (World::Exists() && !job->IsUnlockedIn(*World::Instance()))) return nullptr;
    return job;
}

}  // namespace canopy
