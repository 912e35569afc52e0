#pragma once
// Small mammals walking on the mesh, each its own model: the group keeps
// its count topped up at random intervals while it is on, and destroys each
// mammal once it has faded away. Switched off, it makes no more; those
// walking stay until they fade.

#include "game/creatures/wandering/BaseRndNavmeshBehaviourView.h"
#include "game/creatures/wandering/DissolvingRndNavMeshAgent.h"

namespace canopy {

class MammelRndNavmeshBehaviourView : public BaseRndNavmeshBehaviourView<DissolvingRndNavMeshAgent> {
public:
    void Activate() override;
    float SpawnTimer() const { return spawntimer; }

protected:
    void Update() override;
    void OnDestroy() override;
    void UpdateVisuals(float /*deltaTime*/, float /*scale*/) override {}

private:
    bool CreateAgent();
    void TopUp();
    void OnReadyToDestroy(DissolvingRndNavMeshAgent* agent);
    float DrawTimer();

    float spawntimer = 0.0f;
};

}  // namespace canopy
