/*
 * Checks which job a static entity offers, how finished jobs move it through its stages, and how
 * exhaustion withdraws the offer and gives it back. The tests register job types and entity types
 * from JSON through the fixture, build entities on them and add them to a two-by-two world. Jobs
 * are run by hand: assigned, ticked for their whole duration and completed, without ticking the
 * world.
 */
#include <gtest/gtest.h>

#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"

namespace {

using namespace canopy;
using testing_support::WorldFixture;

class StaticEntityTest : public ::testing::Test {
protected:
    void SetUp() override { t.MakeWorld(2, 2); }

    // The extra fields are merged last, so they add to the defaults and would replace a guid or
    // duration of the same name.
    const JobType* Job(const std::string& name, const std::string& guid, nlohmann::json extra = nlohmann::json::object()) {
        nlohmann::json job = {{"$type", "JobType"}, {"guid", guid}, {"duration", 10}};
        job.update(extra);
        return t.Asset<JobType>("Jobs/" + name, job);
    }
    // The guid takes the counter before it is raised and the asset name takes it after: the first
    // entity's guid ends in 10 and its name is Landmark1. Starting at 10 keeps clear of the job
    // guids written out in the tests, which end in 01 to 08.
    std::shared_ptr<StaticEntity> Make(nlohmann::json type) {
        type["$type"] = "StaticEntityType";
        type["guid"] = "eeeeeeee-0000-4000-8000-0000000000" + std::to_string(10 + counter++);
        auto* asset = t.Asset<StaticEntityType>("Entities/Landmark" + std::to_string(counter), type);
        auto entity = std::make_shared<StaticEntity>(asset, "view");
        t.world->AddStaticEntity(entity);
        return entity;
    }
    // The duration is ticked before the completion, so none of it counts against an exhaustion
    // that the job brings on. A missing job ends only this helper, not the test that called it.
    void Finish(StaticEntity& entity) {
        const JobType* job = entity.AvailableJob();
        ASSERT_NE(job, nullptr);
        entity.AssignJob(job->CreateJob(&entity, nullptr));
        entity.Tick(static_cast<float>(job->Duration()));
        entity.CompleteJob();
    }

    WorldFixture t;
    int counter = 0;
};

TEST_F(StaticEntityTest, StagesAdvanceAndTheLastStaysOffered) {
    const JobType* a = Job("A", "eeeeeeee-0000-4000-8000-000000000001");
    const JobType* b = Job("B", "eeeeeeee-0000-4000-8000-000000000002");
    const JobType* c = Job("C", "eeeeeeee-0000-4000-8000-000000000003");
    auto hut = Make({{"Stages", {{{"JobType", a->Guid()}}, {{"JobType", b->Guid()}}, {{"JobType", c->Guid()}}}}});
    int changes = 0;
    hut->StageChangedSignal.AddListener([&] { ++changes; });
    EXPECT_EQ(hut->AvailableJob(), a);
    Finish(*hut);
    Finish(*hut);
    EXPECT_EQ(hut->StageIndex, 2);
    EXPECT_TRUE(hut->IsFinalStage());
    // Completing the last stage's job leaves the index at 2 but still signals, hence three changes
    // for two moves.
    Finish(*hut);
    EXPECT_EQ(hut->StageIndex, 2);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(hut->AvailableJob(), c);
    hut->StageIndex = 9;  // saved beyond the stages of today's content
    EXPECT_EQ(hut->AvailableJob(), c);
}

TEST_F(StaticEntityTest, AvailableJobTable) {
    const JobType* plain = Job("Plain", "eeeeeeee-0000-4000-8000-000000000004");
    const JobType* levelFive = Job("Level5", "eeeeeeee-0000-4000-8000-000000000005", {{"RequiredExperienceLevel", 5}});
    const JobType* keyed = Job("Keyed", "eeeeeeee-0000-4000-8000-000000000006", {{"RequiredProgressionKeys", {"door-open", ""}}});
    struct Case {
        const char* what;
        nlohmann::json type;
        std::function<void(World&, StaticEntity&)> setup;
        const JobType* expected;
    };
    // The rows share one world and a key set there stays set, so the row without the key has to
    // come before the row that sets it.
    const Case cases[] = {
        {"no stages", nlohmann::json::object(), nullptr, nullptr},
        {"a stage without a job", {{"Stages", {nlohmann::json::object()}}}, nullptr, nullptr},
        {"plain", {{"Stages", {{{"JobType", plain->Guid()}}}}}, nullptr, plain},
        {"exhausted", {{"Stages", {{{"JobType", plain->Guid()}}}}}, [](World&, StaticEntity& e) { e.ExhaustedTimer = 5; }, nullptr},
        {"hidden after use", {{"HideAfterUsed", true}, {"Stages", {{{"JobType", plain->Guid()}}}}},
         [](World&, StaticEntity& e) { e.IsUsed = true; }, nullptr},
        {"level 4 of 5", {{"Stages", {{{"JobType", levelFive->Guid()}}}}}, [](World& w, StaticEntity&) { w.ExperienceLevel = 4; }, nullptr},
        {"level 5 of 5", {{"Stages", {{{"JobType", levelFive->Guid()}}}}}, [](World& w, StaticEntity&) { w.ExperienceLevel = 5; }, levelFive},
        {"key missing", {{"Stages", {{{"JobType", keyed->Guid()}}}}}, nullptr, nullptr},
        {"key held", {{"Stages", {{{"JobType", keyed->Guid()}}}}},
         [](World& w, StaticEntity&) { w.Progression.SetKey(ProgressionKey("door-open")); }, keyed},
    };
    for (const Case& c : cases) {
        // Two rows change the level of the shared world; this keeps the next row from inheriting
        // it.
        t.world->ExperienceLevel = 1;
        auto entity = Make(c.type);
        if (c.setup) c.setup(*t.world, *entity);
        EXPECT_EQ(entity->AvailableJob(), c.expected) << c.what;
    }
}

TEST_F(StaticEntityTest, ExhaustionEndsByTimeOrWithRain) {
    const JobType* tiring = Job("Tiring", "eeeeeeee-0000-4000-8000-000000000007", {{"ExhaustStaticEntityAfterJobCompleted", 300}});
    const JobType* none = Job("None", "eeeeeeee-0000-4000-8000-000000000008");
    auto dry = Make({{"Stages", {{{"JobType", tiring->Guid()}}}}});
    auto rainy = Make({{"RecoverOnRain", true}, {"Stages", {{{"JobType", tiring->Guid()}}}}});
    auto fresh = Make({{"Stages", {{{"JobType", none->Guid()}}}}});
    int recovered = 0;
    dry->RecoveredFromExhaustSignal.AddListener([&] { ++recovered; });
    Finish(*dry);
    Finish(*rainy);
    Finish(*fresh);
    EXPECT_FALSE(fresh->IsExhausted()) << "the default of -1 exhausts nothing";
    EXPECT_FLOAT_EQ(dry->ExhaustedTotalTime, 300.0f);
    // 299 seconds leave one of the 300, and rain does not cut the wait short without
    // RecoverOnRain. The last second ends it and signals once.
    dry->Tick(299.0f);
    dry->ProcessRain(3);
    EXPECT_EQ(dry->AvailableJob(), nullptr);
    dry->Tick(1.0f);
    EXPECT_EQ(dry->ExhaustedTimer, 0.0f);
    EXPECT_EQ(recovered, 1);
    EXPECT_EQ(dry->AvailableJob(), tiring);
    // A rain count of zero is no rain; a count of one ends the exhaustion with its 300 seconds
    // still unspent.
    rainy->ProcessRain(0);
    EXPECT_TRUE(rainy->IsExhausted());
    rainy->ProcessRain(1);
    EXPECT_FALSE(rainy->IsExhausted());
}

}  // namespace
