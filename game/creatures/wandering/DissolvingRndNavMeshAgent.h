#pragma once
// A wandering mammal with its own visible model: it lives a while, then
// fades out through its teleport material and tells its group it can go.
// The group destroys it from that signal; the destruction waits for the
// frame's end, and whatever tween or routine it still had dies with it.
//
// Authored fields: "visual" (template of the model), "teleportMaterial"
// (the material name faded through "_Opacity").

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/creatures/wandering/BaseRndNavmeshAgent.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace canopy {

class DissolvingRndNavMeshAgent : public BaseRndNavmeshAgent {
public:
    static constexpr float DISSOLVE_SECONDS = 0.35f;

    std::string visual;
    std::string teleportMaterial;
    Signal<DissolvingRndNavMeshAgent*> ReadyToDestroySignal;

    // Once; later calls do nothing.
    void Dissolve();
    bool IsDissolving() const { return isDissolving; }
    float TimeTillDestruction() const { return timeTillDestruction; }
    engine::MeshRenderer* VisualRenderer() const { return visualRenderer.Get(); }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnCreated() override;
    void Update() override;
    void OnDestinationReached() override;

private:
    engine::Routine Dissolving();

    engine::Handle<engine::MeshRenderer> visualRenderer;
    std::shared_ptr<engine::Material> defaultMaterial;
    bool isDissolving = false;
    float timeTillDestruction = 0.0f;
};

}  // namespace canopy
