#pragma once
// Gives the renderer on its own object the material of the entity's stage
// (the last one for stages beyond the list), after a delay of real time
// when a job completes and at once at link.
//
// Authored fields: "materialPerStage" (material names), "delayInSeconds".

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/views/reactions/EntityReactionComponent.h"

namespace engine {
class MeshRenderer;
}

namespace canopy {

class EntityMaterialReactionComponent : public EntityReactionComponent {
public:
    std::vector<std::string> materialPerStage;
    float delayInSeconds = 0.0f;

    void LinkModel(std::shared_ptr<StaticEntity> entity) override;
    bool ShouldShow() const override { return true; }
    void UpdateMaterial(bool instant);
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnDestroy() override;

private:
    void ApplyMaterial();

    engine::Handle<engine::MeshRenderer> renderer;
    engine::RoutineHandle delay;
};

}  // namespace canopy
