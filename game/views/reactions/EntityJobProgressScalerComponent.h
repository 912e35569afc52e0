#pragma once
// Grows its object with the running job: the local scale goes from
// scaleStart to scaleEnd as the job progresses, and stays put without a job.
//
// Authored fields: "scaleStart", "scaleEnd" (vectors).

#include "engine/core/Math.h"
#include "game/views/reactions/EntityReactionComponent.h"

namespace canopy {

class EntityJobProgressScalerComponent : public EntityReactionComponent {
public:
    engine::Vector3 scaleStart{1.0f};
    engine::Vector3 scaleEnd{1.0f};

    bool ShouldShow() const override { return true; }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnEnable() override { Rescale(); }
    void Update() override { Rescale(); }

private:
    void Rescale();
};

}  // namespace canopy
