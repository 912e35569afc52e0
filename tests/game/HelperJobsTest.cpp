// A fresh world of the real content, played job after job: no job of a
// helper (Maraja, the botanist, the builder) completes before that helper
// is in the world, and the helper's arrival is what opens its jobs.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/core/startup/GameInitializer.h"
#include "game/dialogs/DialogSpawnCharacterBehaviourComponent.h"
#include "game/dialogs/TriggerDialogComponent.h"
#include "game/goals/Quest.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableJobType.h"
#include "game/world/DestructableType.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "game/world/World.h"
#include "support/AuthoredGame.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::CharacterType;
using canopy::JobType;
using canopy::World;

// Plays the game through its world object and listens on the event bus, so a helper's presence is
// judged at the moment a job completes and not from the final state. The fixture starts the game
// and connects OnCompleted; Play then starts, finishes and collects jobs, and the completions fill
// a counter and withoutHelper, which the first test reads at the end. The second test skips the
// play and triggers the arrival itself. This set is matched by type name, while presence in the
// world is matched by pointer.
const std::set<std::string> HELPERS = {"Coco", "Maraja", "Lina", "Tomo"};

class HelperJobsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetGameGlobals();
        runtime = testing_support::StartAuthoredGame(std::make_shared<engine::FakeClock>());
        ASSERT_TRUE(canopy::GameInitializer::IsGameLoaded());
        world = World::Instance().get();
        // The lambda captures the fixture, so TearDown drops this connection before it shuts the
        // runtime down; no completion during shutdown can then reach OnCompleted.
        completions = canopy::EventBus::JobCompletedSignal.Connect([this](canopy::Job* job) { OnCompleted(*job->Type); });
    }
    void TearDown() override {
        completions.Reset();
        runtime.reset();
        testing_support::ResetGameGlobals();
    }

    bool InWorld(const CharacterType* type) const {
        const auto& characters = world->Characters();
        // Compares addresses, so a type must be the same loaded object that the characters point
        // to, not an equal copy.
        return std::any_of(characters.begin(), characters.end(), [type](const auto& c) { return c->Type == type; });
    }
    void OnCompleted(const JobType& job) {
        ++completed;
        std::vector<const CharacterType*> needed = job.AdditionalCharacters();
        // The main character joins the additional ones so that one loop covers both. It may be
        // null, which the loop below skips.
        needed.push_back(job.Character());
        for (const CharacterType* type : needed)
            if (type && HELPERS.count(type->Name()) && !InWorld(type)) withoutHelper[job.Name()] = type->Name();
    }

    // Every offered job is started (its costs waived), the world runs until
    // they are done, they are collected, and quests pay, round after round.
    void Play(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            // Walks a copy of the list, so entities added or removed while jobs complete or start
            // do not disturb the loop.
            for (canopy::JobEntity* entity : std::vector<canopy::JobEntity*>(world->Entities())) {
                // Collecting and starting exclude each other within a round: a job started in
                // round 0 and done after the tick is collected in round 1, and the entity's next
                // job starts in round 2 at the earliest.
                if (entity->CurrentJob && entity->CurrentJob->IsDone)
                    entity->CompleteJob();
                else if (entity->HasJobAvailable())
                    entity->AssignJob(entity->AvailableJob()->CreateJob(entity, entity->AvailableJob()->Character()));
            }
            world->Tick(4.0f * 3600.0f);
            for (const auto& quest : std::vector<std::shared_ptr<canopy::Quest>>(world->Quests))
                if (quest->CanBeCompleted() && !quest->IsRewardCollected) quest->CollectReward({0.0f, 0.0f, 0.0f});
            runtime->RunFrame(FRAME);
        }
    }
    const CharacterType* Helper(const std::string& name) const {
        return runtime->Assets().Load<CharacterType>(std::string(CharacterType::RESOURCE_FOLDER) + "/" + name);
    }
    int OfferedObstaclesOf(const CharacterType* type) const {
        int count = 0;
        // Counts only obstacles whose job names this type as its main character; additional
        // characters are not looked at.
        for (canopy::JobEntity* entity : world->Entities())
            if (auto* obstacle = dynamic_cast<canopy::DestructableEntity*>(entity);
                obstacle && obstacle->Type && obstacle->Type->JobType && obstacle->Type->JobType->Character() == type)
                count += obstacle->HasJobAvailable() ? 1 : 0;
        return count;
    }

    static constexpr float FRAME = 1.0f / 60.0f;
    std::unique_ptr<engine::Runtime> runtime;
    World* world = nullptr;
    engine::ScopedConnection completions;
    int completed = 0;
    std::map<std::string, std::string> withoutHelper;  // job -> the helper who was missing
};

TEST_F(HelperJobsTest, NoHelpersJobCompletesBeforeTheHelperIsInTheWorld) {
    Play(30);
    // Without this floor the test would also pass when nothing was played, since withoutHelper
    // would then be empty.
    EXPECT_GT(completed, 20) << "the play reached well into the first areas";
    for (const auto& [job, helper] : withoutHelper) ADD_FAILURE() << job << " completed without " << helper;
}

TEST_F(HelperJobsTest, MarajasArrivalBringsHerInAndOpensHerJobs) {
    const CharacterType* maraja = Helper("Maraja");
    ASSERT_NE(maraja, nullptr);
    // The zero before the arrival gives the last expectation its meaning: the offers counted there
    // were opened by the steps in between.
    EXPECT_EQ(OfferedObstaclesOf(maraja), 0) << "the large rocks wait for her";
    canopy::DialogSpawnCharacterBehaviourComponent* arrival = nullptr;
    for (auto* spawn : runtime->FindObjectsOfType<canopy::DialogSpawnCharacterBehaviourComponent>(true))
        if (spawn->characterType == maraja) arrival = spawn;
    ASSERT_NE(arrival, nullptr) << "a scene brings Maraja in";
    // The dialog sits on the same scene object as the spawn behaviour, and its guid is the
    // progression key set below.
    auto* dialog = arrival->GetSceneObject().GetComponent<canopy::TriggerDialogComponent>();
    ASSERT_NE(dialog, nullptr);
    // What the dialog does when it runs: its behaviours, then its completion key.
    arrival->Trigger();
    world->Progression.SetKey(canopy::ProgressionKey(dialog->guid));
    EXPECT_TRUE(InWorld(maraja));
    EXPECT_GT(OfferedObstaclesOf(maraja), 0);
}

}  // namespace
