#pragma once
// Shows or hides spawn animations and extra objects by story progress,
// without an entity: shown once the activation key is set (or it is
// empty), hidden for good once the deactivation key is. At start-up the
// state is restored at once; a key set during play animates it. A key
// removal changes nothing.
//
// Authored fields: "ActivationKey", "DeactivationKey" (key guids),
// "referenceComponents" (paths of objects with a spawn animation),
// "additionalObjects" (paths).

#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/ProgressionKey.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class SpawnAnimationComponent;

class ProgressAnimationReaction : public engine::Component {
public:
    ProgressionKey ActivationKey;
    ProgressionKey DeactivationKey;
    std::vector<engine::Handle<SpawnAnimationComponent>> referenceComponents;
    std::vector<engine::Handle<engine::SceneObject>> additionalObjects;

    void Initialize();
    void ForceHide() { OnProgressionKeyChanged(DeactivationKey, true); }
    void SetAdditionalObjectState(bool active);
    void CompleteSpawnAnimations();
    void CompleteDespawnAnimations();
    void SetStartState();

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override { busListeners.Reset(); }

private:
    void OnProgressionKeyChanged(const ProgressionKey& key, bool set);
    template <class Each> void ForEachAnimation(Each each);

    engine::ConnectionGroup busListeners;
};

}  // namespace canopy
