/*
 * Tests whole groups of wandering agents, loaded from a scene written as JSON: mammals that fade
 * and are replaced, and insects whose particles follow their agents. Load registers that scene,
 * loads it and gives the group the fixture's settings; the test then calls Activate, steps frames
 * and reads SpawnedAgents. The group has its own box and template in the scene, while the ground
 * it walks on is the fixture's square. Timings rest on 60 frames a second.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/creatures/wandering/InsectRndNavmeshBehaviourView.h"
#include "game/creatures/wandering/MammelRndNavmeshBehaviourView.h"
#include "tests/game/creatures/wandering/WanderingFixture.h"

namespace {

using canopy::InsectRndNavmeshBehaviourView;
using canopy::MammelRndNavmeshBehaviourView;
using engine::Vector3;

// A group over the fixture's square: its box and its template agent as children.
nlohmann::json GroupScene(const char* groupType, const char* agentType, const char* area) {
    // The tests rely on exactly three agents from a minimum of 3 and a maximum of 4, so the
    // maximum is taken as exclusive.
    nlohmann::json group = {
        {"name", "Group"},
        {"components", {{{"$type", groupType}, {"navMeshLayerName", area}, {"navMeshSettingsIndex", 0}, {"boidCountMin", 3}, {"boidCountMax", 4}},
                        {{"$type", "ParticleSystem"}, {"emitting", false}}}},
        {"children",
         {{{"name", "Box"}, {"position", {2, 0, 2}}, {"components", {{{"$type", "BoidBoxCollider"}, {"isManaged", false}, {"Size", {2, 1, 2}}}}}},
          {{"name", "Template"}, {"components", {{{"$type", agentType}}}}}}},
    };
    return nlohmann::json::array({group});
}

class WanderingGroupTest : public ::testing::Test, protected wandering_testing::WanderingFixture {
protected:
    WanderingGroupTest() {
        // The scene names its components by these strings in "$type", so they must be registered
        // before Load reads it.
        engine::ComponentRegistry& components = t.runtime->Components();
        components.Register<engine::ParticleSystem>("ParticleSystem");
        components.Register<canopy::BoidBoxCollider>("BoidBoxCollider");
        components.Register<canopy::BaseRndNavmeshAgent>("BaseRndNavmeshAgent");
        components.Register<canopy::DissolvingRndNavMeshAgent>("DissolvingRndNavMeshAgent");
        components.Register<InsectRndNavmeshBehaviourView>("InsectRndNavmeshBehaviourView");
        components.Register<MammelRndNavmeshBehaviourView>("MammelRndNavmeshBehaviourView");
    }

    template <class T> T* Load(const char* groupType, const char* agentType, const char* area = "Ground") {
        t.AddScene("Wanderers", GroupScene(groupType, agentType, area));
        t.runtime->Scenes().LoadSceneAsync("Wanderers");
        // The load is asynchronous; this frame lets it finish before the scene is looked up.
        t.Frames(1);
        T* group = t.runtime->Scenes().GetScene("Wanderers")->FindByPath("Group")->GetComponent<T>();
        // The group keeps a pointer to the fixture's settings, and they must be in place before
        // Activate spawns anything.
        group->SetSettings(&settings);
        return group;
    }
};

TEST_F(WanderingGroupTest, MammalsFadeAwayAndAreToppedUpOnlyWhileTheGroupIsOn) {
    // A life of 1 s ends after 2 s and the spawn timer runs 3 s, which leaves a gap with no agents
    // between the two.
    settings.TimeBeforeDissolving = 1.0f;
    settings.MinSpawnTimer = settings.MaxSpawnTimer = 3.0f;
    auto* group = Load<MammelRndNavmeshBehaviourView>("MammelRndNavmeshBehaviourView", "DissolvingRndNavMeshAgent");
    ASSERT_EQ(group->Count(), 3);
    group->Activate();
    ASSERT_EQ(group->SpawnedAgents().size(), 3u);
    for (const auto& agent : group->SpawnedAgents()) {
        ASSERT_NE(agent.Get(), nullptr);
        EXPECT_TRUE(agent->GetSceneObject().ActiveInHierarchy());
        // The group lifts its agents by particleOffsetY, so that is taken off before the mesh is
        // sampled with its tolerance of 0.02.
        EXPECT_TRUE(OnTheGround(agent->GetSceneObject().WorldPosition() - Vector3(0, group->particleOffsetY, 0)));
    }
    t.Frames(150);  // 2.5 s: each lived twice its second
    EXPECT_TRUE(group->SpawnedAgents().empty());
    // Now 190 frames, about 3.2 s, have passed: beyond the timer at 3 s, and well before the new
    // agents fade 2 s after they appear.
    t.Frames(40);
    EXPECT_EQ(group->SpawnedAgents().size(), 3u) << "topped up when the timer ran out";
    group->Deactivate();
    // 400 frames are over 6 s, enough for the last agents to fade and for the timer to have run
    // out twice had it still counted.
    t.Frames(400);
    EXPECT_TRUE(group->SpawnedAgents().empty()) << "off: they fade and none come back";
}

TEST_F(WanderingGroupTest, AGroupOnAnUnknownAreaIsReportedAndPlacesNoAgent) {
    // The sink is set up before Load, so it catches the report whether it comes while loading or
    // on Activate.
    engine::MemoryLogSink log;
    auto* group = Load<MammelRndNavmeshBehaviourView>("MammelRndNavmeshBehaviourView", "DissolvingRndNavMeshAgent", "Lava");
    group->Activate();
    EXPECT_TRUE(group->SpawnedAgents().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Lava"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Failed to spawn an agent onto the navmesh"));
}

TEST_F(WanderingGroupTest, InsectParticlesFollowTheirAgents) {
    auto* group = Load<InsectRndNavmeshBehaviourView>("InsectRndNavmeshBehaviourView", "BaseRndNavmeshAgent");
    // Growing takes half a second, so the 60 frames below see the particles at full size.
    group->activateDuration = 0.5f;
    group->Activate();
    ASSERT_EQ(group->SpawnedAgents().size(), 3u);
    engine::ParticleSystem* system = group->System();
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->IsEmitting());
    t.Frames(60);
    const auto& particles = system->Particles();
    ASSERT_EQ(particles.size(), 3u);
    // Particle i belongs to agent i. Its full size is the system's size times the agent's radius,
    // so larger agents show larger.
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const auto* agent = group->SpawnedAgents()[i].Get();
        EXPECT_EQ(particles[i].position, agent->GetSceneObject().WorldPosition());
        EXPECT_NEAR(particles[i].size, system->size * agent->Agent()->radius, 1e-5f) << "fully grown";
    }
    // Switched on again at once: the particles still play, nothing is emitted anew.
    group->Deactivate();
    // The agents go at once, but the particles are left to shrink, and the system stops only after
    // that.
    EXPECT_TRUE(group->SpawnedAgents().empty());
    t.Frames(60);
    EXPECT_FALSE(system->IsEmitting()) << "stopped once shrunk";
    group->Activate();
    // Three and not six: a second activation must not add another set of particles to the first.
    EXPECT_EQ(system->Particles().size(), 3u);
    EXPECT_EQ(group->SpawnedAgents().size(), 3u);
}

}  // namespace
