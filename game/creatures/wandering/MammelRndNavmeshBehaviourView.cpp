/*
 * Keeps a group of separately modelled agents up to its count. Activate spawns the first ones and
 * draws a timer, Update runs that timer down, and TopUp then fills the gaps left by agents that
 * have gone. An agent leaves through its ready-to-destroy signal, which CreateAgent subscribes to
 * and OnReadyToDestroy answers.
 */
#include "game/creatures/wandering/MammelRndNavmeshBehaviourView.h"

#include <algorithm>

namespace canopy {

float MammelRndNavmeshBehaviourView::DrawTimer() { return Random().Range(Settings()->MinSpawnTimer, Settings()->MaxSpawnTimer); }

void MammelRndNavmeshBehaviourView::Activate() {
    BaseRndNavmeshBehaviourView::Activate();
    for (int i = 0; i < count; ++i) CreateAgent();
    spawntimer = DrawTimer();
}

bool MammelRndNavmeshBehaviourView::CreateAgent() {
    DissolvingRndNavMeshAgent* agent = SpawnAgent(SPAWN_ATTEMPTS);
    if (!agent) return false;
    agent->ReadyToDestroySignal.AddListener(this, &MammelRndNavmeshBehaviourView::OnReadyToDestroy);
    return true;
}

void MammelRndNavmeshBehaviourView::Update() {
    if (!IsActive()) return;
    const float deltaTime = GetRuntime().Time().DeltaTime();
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(deltaTime > 0.0f)) return;
    spawntimer -= deltaTime;
    if (spawntimer > 0.0f) return;
    // Drawn again whether or not the top-up succeeds, so a group that found no spot waits a full
    // interval before trying again.
    spawntimer = DrawTimer();
    TopUp();
}

void MammelRndNavmeshBehaviourView::TopUp() {
    // Ends at the first failed spawn; with no spot to be found the loop would otherwise not
    // finish.
    while (static_cast<int>(spawnedAgents.size()) < count)
        if (!CreateAgent()) return;
}

void MammelRndNavmeshBehaviourView::OnReadyToDestroy(DissolvingRndNavMeshAgent* agent) {
    agent->ReadyToDestroySignal.RemoveListener(this, &MammelRndNavmeshBehaviourView::OnReadyToDestroy);
    // Taking the agent off the list is what lets the next TopUp see the gap.
    spawnedAgents.erase(std::remove_if(spawnedAgents.begin(), spawnedAgents.end(),
                                       [agent](const engine::Handle<DissolvingRndNavMeshAgent>& h) { return h.Get() == agent; }),
                        spawnedAgents.end());
    // Called from the agent's own routine: the object goes at the frame's end.
    engine::SceneObject::Destroy(&agent->GetSceneObject());
}

void MammelRndNavmeshBehaviourView::OnDestroy() {
    for (const auto& handle : spawnedAgents)
        if (DissolvingRndNavMeshAgent* agent = handle.Get())
            agent->ReadyToDestroySignal.RemoveListener(this, &MammelRndNavmeshBehaviourView::OnReadyToDestroy);
    BaseRndNavmeshBehaviourView::OnDestroy();
}

}  // namespace canopy
