/*
 * Holds the running world and advances it in Tick: the rain clock first, then forests, static
 * entities, raids and characters, then quests, the daily quest and orders. The clock turns passed
 * time into a number of rains for forests and static entities, and the rain queries work from the
 * same nextRainDateTime. UpdateQuests starts quests whose conditions are met and marks those that
 * come too late as completed. The lists hold shared pointers, while the lookups return raw ones
 * that do not keep the object alive.
 */
#include "game/world/World.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "game/core/AssetReferences.h"
#include "game/dialogs/DialogComponent.h"
#include "game/dialogs/TriggerDialogComponent.h"
#include "game/goals/Achievement.h"
#include "game/core/EventBus.h"
#include "game/goals/DailyQuest.h"
#include "game/goals/DailyQuestMaker.h"
#include "game/goals/Quest.h"
#include "game/goals/QuestRequirement.h"
#include "game/goals/QuestType.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidUnitEntity.h"
#include "game/world/Character.h"
#include "game/world/Forest.h"
#include "game/world/GridEntity.h"
#include "game/world/StaticEntity.h"

namespace canopy {
namespace {

// Rain and the daily quest limit are compared in local time, while UTC stamps the last save. The
// two must not be mixed in one comparison.
engine::DateTime LocalNow() { return engine::Runtime::Current().GetClock().LocalNow(); }
engine::DateTime UtcNow() { return engine::Runtime::Current().GetClock().UtcNow(); }

}  // namespace

World::World(std::string templateName, std::vector<std::shared_ptr<Forest>> forestList,
             std::vector<std::shared_ptr<StaticEntity>> staticEntityList)
    : TemplateName(std::move(templateName)),
      LastSaveTimeStamp(UtcNow()),
      LastNewsfeedCheckTimeStap(engine::DateTime::Utc(2000, 1, 1)),
      forests(std::move(forestList)),
      staticEntities(std::move(staticEntityList)),
      nextRainDateTime(LocalNow().AddSeconds(RAIN_CYCLE)) {}

World::~World() = default;

void World::Initialize() {
    if (DailyQuest) DailyQuest->Initialize();
}

void World::Dispose() {
    // A quest's disposal takes it out of Quests.
    while (!Quests.empty()) {
        const std::size_t before = Quests.size();
        const std::shared_ptr<Quest> quest = Quests.back();  // outlives its own removal
        quest->Dispose(*this);
        // If the disposal left the list as long as before, the quest is dropped here, or the loop
        // would not end.
        if (Quests.size() == before) Quests.pop_back();
    }
    if (DailyQuest) DailyQuest->Dispose(*this);
    NotificationManager.Dispose();
}

void World::Tick(float elapsedTime) {
    const engine::DateTime now = LocalNow();
    const int elapsedRain = ProcessRainClock(now);
    for (const auto& forest : forests) forest->Tick(elapsedTime, elapsedRain);
    for (const auto& entity : staticEntities) {
        entity->Tick(elapsedTime);
        entity->ProcessRain(elapsedRain);
    }
    for (const auto& raid : Raids) raid->Tick(elapsedTime);
    for (const auto& character : characters) character->Tick(elapsedTime);
    UpdateQuests();
    UpdateDailyQuestTimer();
    OrderManager.Tick(elapsedTime);
    Stats.SecondsPlayedTotal += elapsedTime;
}

int World::ProcessRainClock(const engine::DateTime& now) {
    const AssetReferences* references = AssetReferences::Instance();
    const bool unlocked = references && Progression.HasKey(references->RainUnlockedKey);
    if (!unlocked) {
        // While rain is locked its date is pushed ahead on every tick, so after unlocking it is at
        // most LOCKED_RAIN_LEAD seconds away.
        nextRainDateTime = now.AddSeconds(LOCKED_RAIN_LEAD);
        return 0;
    }
    int elapsedRain = 0;
    // Each passed date counts as one rain: a time 2.5 cycles past the date gives 3, unless the cap
    // is reached first. At the cap the date restarts one cycle from now, so the surplus is not
    // paid out on the next tick.
    while (elapsedRain < RAIN_PROCESS_COUNT_MAX && now > nextRainDateTime) {
        nextRainDateTime = nextRainDateTime.AddSeconds(RAIN_CYCLE);
        ++elapsedRain;
    }
    if (elapsedRain >= RAIN_PROCESS_COUNT_MAX) nextRainDateTime = now.AddSeconds(RAIN_CYCLE);
    // A clock set back leaves the rain time far ahead, and it would rain for
    // hours; one cycle is the furthest the next rain can lie.
    if (nextRainDateTime.SecondsSince(now) > RAIN_CYCLE) nextRainDateTime = now.AddSeconds(RAIN_CYCLE);
    return elapsedRain;
}

void World::StartRain() { nextRainDateTime = LocalNow().AddSeconds(LOCKED_RAIN_LEAD); }

void World::SkipRainTime(float skipTime) {
    // Whole seconds, towards zero; a NaN skips nothing.
    const float whole = std::isfinite(skipTime) ? std::trunc(skipTime) : 0.0f;
    // 12.7 moves the date 12 seconds earlier, a negative value moves it later. Dates that now lie
    // in the past are counted by the next Tick, if rain is unlocked.
    nextRainDateTime = nextRainDateTime.AddSeconds(-static_cast<double>(whole));
}

// The rain is centred on nextRainDateTime, so it begins half its duration earlier. The result
// counts down to that beginning and is negative during the first half.
float World::GetSecondsTillRain() const {
    return static_cast<float>(nextRainDateTime.SecondsSince(LocalNow())) - RAIN_DURATION / 2.0f;
}

// Below zero is the first half of the rain. Values above DRY_DURATION are its second half, after
// Tick has moved the date on by a cycle.
bool World::IsRaining() const {
    const float t = GetSecondsTillRain();
    return t < 0.0f || t > DRY_DURATION;
}

// Rises from 0 at the start of the rain to 1 at its end: t = 0 gives 0, t = -half gives 0.5,
// DRY_DURATION + half gives 0.5 again and DRY_DURATION gives 1. Between rains the result exceeds
// 1, so use it only while IsRaining.
float World::GetNormalizedRainTime() const {
    const float t = GetSecondsTillRain();
    const float half = RAIN_DURATION / 2.0f;
    if (t < 0.0f) return 0.5f + ((-half - t) / -half) * -0.5f;
    return 1.0f + ((t - DRY_DURATION) / half) * -0.5f;
}

std::vector<JobEntity*> World::Entities() const {
    std::vector<JobEntity*> all;
    for (const auto& forest : forests)
        for (const auto& entity : forest->Entities()) all.push_back(entity.get());
    for (const auto& entity : staticEntities) all.push_back(entity.get());
    for (const auto& raid : Raids)
        for (const auto& node : raid->Nodes())
            for (const auto& unit : node->UnitEntities) all.push_back(unit.get());
    return all;
}

void World::RemoveForest(const Forest* forest) {
    forests.erase(std::remove_if(forests.begin(), forests.end(), [&](const auto& held) { return held.get() == forest; }),
                  forests.end());
}

void World::AddCharacter(std::shared_ptr<Character> character) { characters.push_back(std::move(character)); }

void World::RemoveCharacter(const Character* character) {
    characters.erase(std::remove_if(characters.begin(), characters.end(),
                                    [&](const auto& held) { return held.get() == character; }),
                     characters.end());
}

void World::AddStaticEntity(std::shared_ptr<StaticEntity> entity) { staticEntities.push_back(std::move(entity)); }

void World::RemoveStaticEntity(const StaticEntity* entity) {
    staticEntities.erase(std::remove_if(staticEntities.begin(), staticEntities.end(),
                                        [&](const auto& held) { return held.get() == entity; }),
                         staticEntities.end());
}

void World::UpdateDialogQueue(const std::vector<const DialogComponent*>& dialogs) {
    DialogQueueGuids.clear();
    for (const DialogComponent* dialog : dialogs)
        if (const auto* trigger = dynamic_cast<const TriggerDialogComponent*>(dialog))
            DialogQueueGuids.push_back(trigger->guid);
}

engine::DateTime World::ServerDate() const { return LocalNow(); }

Quest* World::GetQuest(const QuestType* type) const {
    for (const auto& quest : Quests)
        if (quest && quest->QuestType == type) return quest.get();
    return nullptr;
}

const std::vector<const QuestType*>& World::QuestTypes() {
    // The flag, not an empty list, marks the load as done, so finding no quest types does not
    // repeat the search on every tick.
    if (!questTypesRead) {
        questTypes = QuestType::All();
        questTypesRead = true;
    }
    return questTypes;
}

void World::UpdateQuests() {
    for (const QuestType* type : QuestTypes()) {
        if (!type->IsAvailable() || GetQuest(type)) continue;
        const auto& overtakers = type->DontStartAfterQuestsCompleted;
        const bool overtaken = std::any_of(overtakers.begin(), overtakers.end(), [](const QuestType* other) {
            return other && (other->IsCompleted() || other->CanBeAutoCompleted());
        });
        // The level must lie below the limit: with a limit of 5, level 4 can start the quest and
        // level 5 cannot. A quest that is too late, overtaken or already fulfilled gets its
        // completed key without having run.
        if (ExperienceLevel < type->DontStartQuestAfterLevel && !overtaken && !type->CanBeAutoCompleted() &&
            !type->AreAllTemplatesCompleted()) {
            auto quest = std::make_shared<Quest>(type);
            Quests.push_back(quest);
            quest->Initialize();
            EventBus::OnQuestAddedSignal.Dispatch(quest.get());
        } else {
            Progression.SetKey(type->CompletedProgressionKey());
        }
    }
    // Loops over a copy, which keeps the quests alive and the iteration valid should completing a
    // requirement change Quests.
    for (const auto& quest : std::vector<std::shared_ptr<Quest>>(Quests)) {
        if (!quest->QuestType || quest->CanBeCompleted() || !quest->QuestType->CanBeAutoCompleted()) continue;
        for (const auto& requirement : quest->Requirements)
            if (requirement) requirement->ForceComplete();
    }
}

void World::UpdateDailyQuestTimer() {
    if (DailyQuest) {
        if (LocalNow() >= DailyQuest->TimeLimitDate) NewDailyQuest();
        return;
    }
    // Level 4 is the first to get a daily quest; an existing one is replaced at its time limit
    // whatever the level.
    if (ExperienceLevel > 3) NewDailyQuest();
}

void World::NewDailyQuest() {
    // Made while DailyQuest still holds the old quest. The swap comes before Initialize and the
    // signal, so both find the new one in place.
    std::shared_ptr<canopy::DailyQuest> next = DailyQuestMaker::CreateQuest();
    if (DailyQuest) DailyQuest->Dispose(*this);
    DailyQuest = next;
    DailyQuest->Initialize();
    EventBus::OnNewDailyQuestSignal.Dispatch();
}

Achievement* World::GetAchievement(const AchievementType* type) const {
    // Without this check, a null type would match an achievement that has no type.
    if (!type) return nullptr;
    for (const auto& achievement : Achievements)
        if (achievement && achievement->Type == type) return achievement.get();
    return nullptr;
}

}  // namespace canopy
