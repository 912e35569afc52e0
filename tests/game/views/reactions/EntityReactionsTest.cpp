// The entity reactions of a static entity: which parts show for the
// entity's stage, job and progress, and which animations each one drives.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TimelinePlayer.h"
#include "game/views/SpawnVisibilityAnimationComponent.h"
#include "game/views/StaticEntityView.h"
#include "game/views/reactions/EntityExhaustReactionComponent.h"
#include "game/views/reactions/EntityJobProgressReactionComponent.h"
#include "game/views/reactions/EntityJobProgressReactionGroupComponent.h"
#include "game/views/reactions/EntityJobProgressScalerComponent.h"
#include "game/views/reactions/EntityMaterialReactionComponent.h"
#include "game/views/reactions/EntityStageReactionComponent.h"
#include "game/views/reactions/EntityTimelineReactionComponent.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::EntityStageReactionComponent;
using Behaviour = EntityStageReactionComponent::BehaviourType;

// Drives one entity by hand. A test builds reactions with a part below them, links them to the
// entity, changes its stage or job, sends the matching signal and reads whether the part is shown.
class EntityReactionsTest : public ::testing::Test {
protected:
    EntityReactionsTest() : scene(t.runtime->Scenes().CreateScene("Area1")) {
        // With a duration of 100, the time left is 100 times the progress still missing.
        job.duration = 100;
        // The entity has no type, so its stage and job are whatever a test sets.
        entity = std::make_shared<canopy::StaticEntity>(nullptr, "hut");
    }

    // A reaction on a new object with one part below it, shown or hidden at once.
    template <class Reaction> Reaction* WithPart(const char* name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = parent ? engine::SceneObject::Create(name, parent) : engine::SceneObject::CreateIn(scene, name);
        auto* reaction = object->AddComponent<Reaction>();
        // The name of the part is derived from that of the reaction, and PartShown relies on this
        // to find it again.
        engine::SceneObject* part = engine::SceneObject::Create(std::string(name) + "Part", object);
        // This animation is what the reaction drives to show or hide the part.
        part->AddComponent<canopy::SpawnVisibilityAnimationComponent>();
        return reaction;
    }
    static bool PartShown(const engine::Component* reaction) {
        const std::string name = reaction->GetSceneObject().Name() + "Part";
        // Reads the part's own switch, so an inactive object further up does not make it count as
        // hidden.
        return reaction->GetSceneObject().FindByPath(name)->ActiveSelf();
    }

    void StartJob(float progress) {
        entity->CurrentJob = std::make_shared<canopy::Job>(&job);
        // A progress of 0.25 leaves 75 of the 100.
        entity->CurrentJob->DurationLeft = 100.0f * (1.0f - progress);
        entity->JobStartSignal.Dispatch(entity->CurrentJob.get());
    }
    // Listeners of the completed job see an entity without a current job but still in its old
    // stage; the stage rises afterwards and has its own signal.
    void CompleteJob() {
        // Keeps the job alive for the signal once the entity has let go of it.
        const auto finished = entity->CurrentJob;
        entity->CurrentJob = nullptr;
        entity->JobCompleteSignal.Dispatch(finished.get());
        entity->StageIndex += 1;
        entity->StageChangedSignal.Dispatch();
    }

    // Must stay declared before the scene reference, which is initialised from it; members are
    // initialised in the order of their declaration.
    testing_support::GameTestRuntime t;
    engine::Scene& scene;
    canopy::JobType job;
    std::shared_ptr<canopy::StaticEntity> entity;
};

TEST_F(EntityReactionsTest, TheStageReactionShowsByStageJobAndBehaviour) {
    struct Case {
        int stage;
        bool jobRunning;
        Behaviour behaviour;
        bool shown;
    };
    // The stage has to be 1 or 2 for the part to show at all. The behaviour can only hide it
    // further, so stages 0 and 3 stay hidden whatever the job does.
    const Case cases[] = {
        {1, false, Behaviour::DontHideBasedOnJob, true},      {1, true, Behaviour::DontHideBasedOnJob, true},
        {0, false, Behaviour::DontHideBasedOnJob, false},     {3, true, Behaviour::DontHideBasedOnJob, false},
        {1, false, Behaviour::HideWhenJobInProgress, true},   {1, true, Behaviour::HideWhenJobInProgress, false},
        {0, false, Behaviour::HideWhenJobInProgress, false},  {2, false, Behaviour::HideWhenNoJobInProgress, false},
        {2, true, Behaviour::HideWhenNoJobInProgress, true},  {0, true, Behaviour::HideWhenNoJobInProgress, false},
    };
    auto* reaction = WithPart<EntityStageReactionComponent>("Scaffold");
    reaction->visibleIndices = {1, 2};
    for (const Case& c : cases) {
        entity->StageIndex = c.stage;
        entity->CurrentJob = c.jobRunning ? std::make_shared<canopy::Job>(&job) : nullptr;
        reaction->jobBehaviour = c.behaviour;
        // No signal is sent in this test: linking alone must work out the state, also when the
        // same reaction is linked again to an entity that has changed.
        reaction->LinkModel(entity);
        EXPECT_EQ(PartShown(reaction), c.shown)
            << "stage " << c.stage << ", job " << c.jobRunning << ", behaviour " << static_cast<int>(c.behaviour);
    }
}

TEST_F(EntityReactionsTest, TheStageReactionFollowsAJobThroughItsStages) {
    auto* reaction = WithPart<EntityStageReactionComponent>("Walls");
    reaction->visibleIndices = {1, 2};
    reaction->jobBehaviour = Behaviour::HideWhenJobInProgress;
    entity->StageIndex = 1;
    reaction->LinkModel(entity);
    EXPECT_TRUE(PartShown(reaction));
    StartJob(0.0f);
    EXPECT_FALSE(PartShown(reaction));
    // The entity moves to stage 2, which is still in the list, and the job no longer hides the
    // part.
    CompleteJob();
    EXPECT_TRUE(PartShown(reaction));
    StartJob(0.0f);
    // Stage 3 is outside the list, so the part stays hidden although the job is over.
    CompleteJob();
    EXPECT_FALSE(PartShown(reaction));
}

TEST_F(EntityReactionsTest, TheExhaustReactionFollowsExhaustionAndRecovery) {
    using Exhaust = canopy::EntityExhaustReactionComponent;
    auto* debris = WithPart<Exhaust>("Debris");
    debris->behaviour = Exhaust::BehaviourType::OnlyShowWhenExhausted;
    // Left at its default behaviour, which is the opposite of the debris: shown until the entity
    // is exhausted.
    auto* sign = WithPart<Exhaust>("Sign");
    debris->LinkModel(entity);
    sign->LinkModel(entity);
    EXPECT_FALSE(PartShown(debris));
    EXPECT_TRUE(PartShown(sign));
    entity->ExhaustedTimer = 5.0f;
    entity->ExhaustedSignal.Dispatch();
    EXPECT_TRUE(PartShown(debris));
    EXPECT_FALSE(PartShown(sign));
    // No signal is sent by hand here; Recover itself has to let the reactions know.
    entity->Recover();
    EXPECT_FALSE(PartShown(debris));
    EXPECT_TRUE(PartShown(sign));
}

TEST_F(EntityReactionsTest, TheProgressScalerGrowsWithTheJobAndStaysWithoutOne) {
    engine::SceneObject* object = engine::SceneObject::CreateIn(scene, "Frame");
    auto* scaler = object->AddComponent<canopy::EntityJobProgressScalerComponent>();
    scaler->scaleStart = engine::Vector3(0.0f);
    scaler->scaleEnd = engine::Vector3(2.0f);
    scaler->LinkModel(entity);
    t.Frames(1);
    // Without a job the scale is left alone and does not jump to scaleStart, which would give 0.
    EXPECT_FLOAT_EQ(object->localScale.y, 1.0f);
    StartJob(0.25f);
    t.Frames(1);
    // A quarter of the way from 0 to 2.
    EXPECT_FLOAT_EQ(object->localScale.y, 0.5f);
    // Cleared without a signal, so the scaler has to notice in its frame that the job is gone, and
    // it keeps the last scale.
    entity->CurrentJob = nullptr;
    t.Frames(1);
    EXPECT_FLOAT_EQ(object->localScale.y, 0.5f);
}

TEST_F(EntityReactionsTest, ANestedReactionDrivesOnlyTheAnimationsBelowIt) {
    // The world is empty and holds no entity for the guid of the view, so the view is linked by
    // hand further down.
    canopy::World::SetInstance(std::make_shared<canopy::World>(
        "test", std::vector<std::shared_ptr<canopy::Forest>>{}, std::vector<std::shared_ptr<canopy::StaticEntity>>{}));
    engine::SceneObject* root = engine::SceneObject::CreateIn(scene, "Hut");
    // Kept inactive while the view is added, so that the view has its guid before it first becomes
    // active.
    root->SetActive(false);
    root->AddComponent<canopy::StaticEntityView>()->guid = "hut";
    root->SetActive(true);
    auto* outer = WithPart<EntityStageReactionComponent>("Ruin", root);
    outer->visibleIndices = {0};
    // The inner reaction sits inside the part of the outer one, so both animations lie below the
    // outer reaction.
    auto* inner = WithPart<EntityStageReactionComponent>("Roof", outer->GetSceneObject().FindByPath("RuinPart"));
    inner->visibleIndices = {1};
    inner->GetSceneObject().SetActive(false);  // inactive reactions are linked too

    root->GetComponent<canopy::StaticEntityView>()->LinkModel(entity);
    // A search that did not stop at the nested reaction would count two here, and the outer stage
    // would then also switch the roof.
    EXPECT_EQ(outer->Animations().size(), 1u);
    EXPECT_EQ(inner->Animations().size(), 1u);
    // The entity was linked to the view alone, which has to hand it on to the reactions below it.
    EXPECT_EQ(inner->GetStaticEntity(), entity.get());
    EXPECT_TRUE(PartShown(outer));
    EXPECT_FALSE(PartShown(inner));

    entity->StageIndex = 1;
    entity->StageChangedSignal.Dispatch();
    EXPECT_FALSE(PartShown(outer));
    EXPECT_TRUE(PartShown(inner));
    // The fixture does not clear the global instance, so the one test that sets it has to.
    canopy::World::SetInstance(nullptr);
}

TEST_F(EntityReactionsTest, AProgressGroupShowsOneMemberForTheJobsProgress) {
    struct Case {
        float from, to, progress;
        int member;  // -1: none
    };
    // The position of the progress within the window picks the member: 0.45 is 0.625 of the way
    // from 0.2 to 0.6 and gives member 2. Progress before or after the window gives the first or
    // last member, and a window without width gives the first.
    const Case cases[] = {
        {0.0f, 1.0f, 0.1f, 0}, {0.0f, 1.0f, 0.6f, 2}, {0.0f, 1.0f, 1.0f, 3}, {0.0f, 1.0f, 0.0f, 0},
        {0.2f, 0.6f, 0.6f, 3}, {0.2f, 0.6f, 0.1f, 0}, {0.2f, 0.6f, 0.45f, 2}, {0.2f, 0.6f, 0.9f, 3},
        {0.5f, 0.5f, 0.9f, 0}, {0.0f, 1.0f, -1.0f, -1},
    };
    engine::SceneObject* groupObject = engine::SceneObject::CreateIn(scene, "Planks");
    auto* group = groupObject->AddComponent<canopy::EntityJobProgressReactionGroupComponent>();
    std::vector<canopy::EntityJobProgressReactionComponent*> members;
    for (int i = 0; i < 4; ++i) {
        auto* member = WithPart<canopy::EntityJobProgressReactionComponent>(("Pile" + std::to_string(i)).c_str(), groupObject);
        // The link goes both ways, and the order in the list of the group is the order in which
        // members take their turn as the progress grows.
        member->group = group;
        group->progressReactions.emplace_back(member);
        members.push_back(member);
    }
    for (const Case& c : cases) {
        group->from = c.from;
        group->to = c.to;
        // Without this the job of the previous case would remain for the last one, whose negative
        // progress stands for no job at all.
        entity->CurrentJob = nullptr;
        if (c.progress >= 0.0f) StartJob(c.progress);
        for (auto* member : members) member->LinkModel(entity);
        t.Frames(1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(PartShown(members[static_cast<std::size_t>(i)]), i == c.member)
                << "window " << c.from << "-" << c.to << ", progress " << c.progress << ", member " << i;
    }
}

TEST_F(EntityReactionsTest, TheMaterialReactionTakesTheLastMaterialBeyondTheList) {
    struct Case {
        std::vector<std::string> materials;
        int stage;
        std::string drawn;
    };
    // The stage is an index into the list: stage 5 of three materials is held at the last index,
    // 2.
    const Case cases[] = {
        {{"Plank", "Wall", "Roof"}, 5, "Roof"},
        {{"Plank", "Wall", "Roof"}, 1, "Wall"},
        {{}, 2, "Default"},  // nothing to give: the renderer keeps its own
    };
    for (const Case& c : cases) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(scene, "Hut");
        object->AddComponent<engine::MeshRenderer>();
        auto* reaction = object->AddComponent<canopy::EntityMaterialReactionComponent>();
        reaction->materialPerStage = c.materials;
        entity->StageIndex = c.stage;
        reaction->LinkModel(entity);
        EXPECT_EQ(object->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->Name(), c.drawn) << c.stage;
    }
}

TEST_F(EntityReactionsTest, TheMaterialReactionWaitsItsDelayAndNothingHappensOnceItIsGone) {
    auto build = [this] {
        engine::SceneObject* object = engine::SceneObject::CreateIn(scene, "Hut");
        object->AddComponent<engine::MeshRenderer>();
        auto* reaction = object->AddComponent<canopy::EntityMaterialReactionComponent>();
        reaction->materialPerStage = {"Plank", "Wall"};
        reaction->delayInSeconds = 0.5f;
        // Linking gives the material of the current stage at once, in spite of the delay, which
        // applies to later stage changes.
        reaction->LinkModel(entity);
        return object->GetComponent<engine::MeshRenderer>();
    };
    engine::MeshRenderer* kept = build();
    engine::MeshRenderer* gone = build();
    StartJob(0.0f);
    CompleteJob();
    // The stage is already 1, but no frame has passed, so the first material is still drawn.
    EXPECT_EQ(kept->GetSharedMaterial()->Name(), "Plank");
    // Destroyed while its change of material is still waiting. The frames below run past that
    // moment, when nothing may touch the renderer any more.
    engine::SceneObject::Destroy(&gone->GetSceneObject());
    t.Frames(40);
    EXPECT_EQ(kept->GetSharedMaterial()->Name(), "Wall");
}

TEST_F(EntityReactionsTest, TheTimelineReactionPlaysOnlyForItsJobType) {
    canopy::JobType other;
    engine::SceneObject* object = engine::SceneObject::CreateIn(scene, "Hut");
    auto* player = object->AddComponent<engine::TimelinePlayer>();
    engine::TimelinePlayer::Clip clip;
    clip.tracks.push_back({{}, engine::TimelinePlayer::TrackKind::Scale, 0.0f, 1.0f, engine::Vector4(0.0f), engine::Vector4(2.0f)});
    player->clips.push_back(clip);
    // Moved to the end so that a restart can be told from a player left alone: only a restart
    // brings the time back to 0.
    player->SetTime(1.0f);
    auto* reaction = object->AddComponent<canopy::EntityTimelineReactionComponent>();
    reaction->jobTypeTrigger = &job;
    reaction->timeline = player;
    reaction->LinkModel(entity);

    canopy::Job elsewhere(&other);
    // A job of another type must neither start the player nor move its time.
    entity->JobCompleteSignal.Dispatch(&elsewhere);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->Time(), 1.0f);

    canopy::Job built(&job);
    entity->JobCompleteSignal.Dispatch(&built);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->Time(), 0.0f);
    // The clip scales from 0 to 2. No frame has run, so playing must apply the first pose at once.
    EXPECT_FLOAT_EQ(object->localScale.x, 0.0f);
}

}  // namespace
