#pragma once
// A job: what it costs, how long it takes, who does it, what it pays, which
// progression keys it needs and sets, and how its icons, sounds and
// notification behave.

#include <memory>
#include <string>
#include <vector>

#include "game/economy/ItemReward.h"
#include "game/economy/RewardCollection.h"
#include "game/core/SerializableType.h"
#include "game/services/ItemSource.h"
#include "game/core/ProgressionKey.h"

namespace canopy {

class World;

class CharacterType;
class Job;
class JobEntity;
class ItemType;

class JobType : public SerializableType {
public:
    static constexpr const char* RESOURCE_FOLDER = "Jobs";

    enum class UtilityBarGroups { None = 0, EcoPoints = 1 };

    // world icon kinds, as flags of the icon overlay
    static constexpr int WORLD_ICON_JOB_STATUS = 1;
    static constexpr int WORLD_ICON_JOB_DONE = 64;

    // authored fields
    std::string LocalizationTermRoot;
    UtilityBarGroups UtilityBarGroup = UtilityBarGroups::None;
    std::string InspectOverrideIcon;
    std::string DoneOverrideIcon;
    std::string QuestIcon;
    std::string AnimationKey;
    std::string SoundpathJobAssignOverride;
    std::string SoundpathJobDoneOverride;
    std::string SoundpathJobCompleteOverride;
    std::string SoundpathSpeedup;
    int duration = 0;
    float speedUpCostFactor = 1.0f;
    const CharacterType* character = nullptr;
    std::vector<const CharacterType*> additionalCharacters;
    std::vector<ItemReward> requirements;
    std::vector<ItemReward> speedUpRequirements;
    bool AllowBuyMissingResources = true;
    bool CanAutoFinish = false;
    int ExhaustStaticEntityAfterJobCompleted = -1;
    int RequiredExperienceLevel = 0;
    std::vector<ProgressionKey> RequiredProgressionKeys;
    // The world has reached RequiredExperienceLevel and holds every key of
    // RequiredProgressionKeys (a helper's jobs wait for the key its arrival sets).
    bool IsUnlockedIn(const World& world) const;
    // The job when the current world has unlocked it (or there is no world
    // yet), else none: what an entity offers of an authored job.
    static const JobType* IfUnlocked(const JobType* job);
    canopy::RewardCollection rewards;
    std::vector<ItemReward> singleRandomItemRewards;
    bool InstantRainReward = false;
    bool ShowJobAvailableIcon = false;
    bool ShowTimerIcon = false;
    int TimerWorldIconType = WORLD_ICON_JOB_STATUS;
    bool ShowJobDoneIcon = false;
    int DoneWorldIconType = WORLD_ICON_JOB_DONE;
    bool ShowCheckmarkWhenEnoughResources = false;
    bool ShowInUtilityBar = false;
    bool BouncingWorldIcon = false;
    ProgressionKey progressionKeyOnCompletion;
    std::vector<ProgressionKey> AdditionalProgressionKeysOnCompletion;
    bool ShowNotificationOnComplete = false;
    std::string NotificationText;
    ItemSource Source = ItemSource::Unknown;

    // read-only views of the fields
    const ProgressionKey& ActivateKey() const { return progressionKeyOnCompletion; }
    const CharacterType* Character() const { return character; }
    const std::vector<const CharacterType*>& AdditionalCharacters() const { return additionalCharacters; }
    const canopy::RewardCollection& RewardCollection() const { return rewards; }
    const std::vector<ItemReward>& SingleRandomItemRewards() const { return singleRandomItemRewards; }

    // derived keys
    const ProgressionKey& JobDoneProgressionKey() const;
    ProgressionKey JobVisitedProgressionKey() const;

    // translated texts
    std::string Title() const;
    virtual std::string Description() const;
    std::string TitleInProgress() const;
    virtual std::string GetDescriptionInProgress(const JobEntity* jobEntity) const;

    // The authored speed-up price, or one hard-currency price for the duration.
    std::vector<ItemReward> BaseSpeedUpRequirements() const;
    const ItemReward* GetFirstItemReward() const;

    virtual int Duration() const { return duration; }
    virtual std::vector<ItemReward> Requirements() const { return requirements; }
    virtual bool UseDefaultSounds() const { return true; }
    // A fresh copy of the rewards with this job's source, plus one random
    // available extra item when the job has any.
    virtual canopy::RewardCollection CreateRewards() const;
    virtual bool CanReward(const ItemType* itemType) const;
    virtual std::shared_ptr<Job> CreateJob(JobEntity* jobEntity, const CharacterType* character) const;
    // The type's completion on the entity: the entity's hook, then the job-done key.
    virtual void OnJobCompleted(JobEntity& jobEntity) const;
    virtual bool IsValidJobEntity(const JobEntity* jobEntity) const;

    static std::vector<const JobType*> All();

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    mutable ProgressionKey jobDoneKey;
};

}  // namespace canopy
