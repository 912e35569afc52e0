#pragma once
// The root of all game state. One world is played at a time, reached through
// Singleton<World>, which only the start-up fills. The model advances only
// inside Tick: once per frame with the frame's game seconds, and once with
// the time the game was closed.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "game/core/Singleton.h"
#include "game/economy/Inventory.h"
#include "game/economy/OrderManager.h"
#include "game/economy/Stats.h"
#include "game/economy/StatsTracker.h"
#include "game/services/NotificationManager.h"
#include "game/world/Progression.h"

namespace canopy {

class Achievement;
class AchievementType;
class AnimalType;
class Character;
class Collectable;
class DailyQuest;
class Decoration;
class DialogComponent;
class FactablesCollectionData;
class Forest;
class JobEntity;
class Quest;
class QuestType;
class Raid;
class StaticEntity;

class World : public Singleton<World> {
public:
    // The dry part of one rain cycle and its rainy part, centred on the rain
    // time: 10 s before it to 10 s after it.
    static constexpr float DRY_DURATION = 120.0f;
    static constexpr float RAIN_DURATION = 20.0f;
    static constexpr float RAIN_CYCLE = DRY_DURATION + RAIN_DURATION;
    static constexpr int RAIN_PROCESS_COUNT_MAX = 50;
    // While rain is locked the next rain keeps this far ahead.
    static constexpr float LOCKED_RAIN_LEAD = 11.0f;

    World(std::string templateName, std::vector<std::shared_ptr<Forest>> forests,
          std::vector<std::shared_ptr<StaticEntity>> staticEntities);
    virtual ~World();

    void Initialize();
    void Dispose();
    void Tick(float elapsedTime);

    // rain clock (device local time)
    void StartRain();
    void SkipRainTime(float skipTime);
    float GetSecondsTillRain() const;
    bool IsRaining() const;
    float GetNormalizedRainTime() const;

    // lists
    const std::vector<std::shared_ptr<Forest>>& Forests() const { return forests; }
    const std::vector<std::shared_ptr<StaticEntity>>& StaticEntities() const { return staticEntities; }
    const std::vector<std::shared_ptr<Character>>& Characters() const { return characters; }
    // Every job entity: each area's grid entities, then the static entities,
    // then every raid node's opponents.
    std::vector<JobEntity*> Entities() const;
    void RemoveForest(const Forest* forest);
    void AddCharacter(std::shared_ptr<Character> character);
    void RemoveCharacter(const Character* character);
    void AddStaticEntity(std::shared_ptr<StaticEntity> entity);
    void RemoveStaticEntity(const StaticEntity* entity);
    // Keeps the guids of the queue's dialog triggers, in queue order; other
    // dialogs are not saved.
    void UpdateDialogQueue(const std::vector<const DialogComponent*>& dialogs);

    // The device's local date and time.
    engine::DateTime ServerDate() const;

    // experience
    // Adds experience and counts pending level-ups by the level table.
    void AddExperience(int amount);
    // Shows one pending level-up: takes the current level's need and raises the level.
    void ProcessPendingExperienceLevelIncrease();
    // The level plus the progress towards the next one.
    float ExperienceLevelWithProgress() const;

    // goals, run by Tick
    // Starts the quest types whose conditions hold, marks the ones that are
    // overtaken as completed without a quest, and force-completes running
    // quests whose goal the world already meets.
    virtual void UpdateQuests();
    // Makes the first daily quest from level 4 on and replaces an expired one.
    virtual void UpdateDailyQuestTimer();
    // The first achievement record of the type, or none.
    Achievement* GetAchievement(const AchievementType* type) const;
    // A fresh daily quest replaces the current one.
    void NewDailyQuest();
    // The first running quest of the type, or none.
    Quest* GetQuest(const QuestType* type) const;

    // saved state
    bool IsCameraPositionSet = false;
    engine::Vector3 CameraPosition{0.0f};
    std::vector<std::shared_ptr<Raid>> Raids;
    std::vector<std::shared_ptr<Achievement>> Achievements;
    std::string TemplateName;
    engine::DateTime LastSaveTimeStamp;
    engine::DateTime LastNewsfeedCheckTimeStap;
    canopy::Stats Stats;
    canopy::Inventory Inventory;
    bool HasRestoredHardCurrency = false;
    // The store's transactions already paid into this world, so a purchase
    // the store delivers again is confirmed and not paid twice.
    std::vector<std::string> GrantedTransactionIds;
    // Suns bought into this world before it restored the cloud total, which
    // holds them already: the restore leaves them out.
    int HardCurrencyBoughtBeforeRestore = 0;
    canopy::Progression Progression;
    int Experience = 0;
    int ExperienceLevel = 1;
    int PendingExperienceLevelIncrease = 0;
    std::vector<std::shared_ptr<Collectable>> Collectables;
    // Facts found per animal.
    StatsTracker<AnimalType> AnimalFactTracker;
    canopy::OrderManager OrderManager;
    std::vector<std::shared_ptr<Decoration>> Decorations;
    std::vector<std::shared_ptr<FactablesCollectionData>> FactableCollections;
    std::vector<std::shared_ptr<Quest>> Quests;
    std::shared_ptr<canopy::DailyQuest> DailyQuest;
    canopy::NotificationManager NotificationManager;
    std::vector<std::string> DialogQueueGuids;
    std::string CurrentObjectiveGuid;
    bool IsObjectiveViewed = false;
    std::string LatestBugReportNumber;

    const engine::DateTime& NextRainDateTime() const { return nextRainDateTime; }
    void SetNextRainDateTime(const engine::DateTime& value) { nextRainDateTime = value; }

private:
    // The save reads and writes the private saved members.
    friend class SaveContracts;

    int ProcessRainClock(const engine::DateTime& now);
    // The quest types, read from their folder at the first update: walking
    // the folder every frame would cost more than the rest of the tick.
    const std::vector<const QuestType*>& QuestTypes();

    std::vector<std::shared_ptr<Character>> characters;
    std::vector<std::shared_ptr<Forest>> forests;
    std::vector<std::shared_ptr<StaticEntity>> staticEntities;
    engine::DateTime nextRainDateTime;
    std::vector<const QuestType*> questTypes;
    bool questTypesRead = false;
};

}  // namespace canopy
