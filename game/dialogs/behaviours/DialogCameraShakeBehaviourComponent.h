#pragma once
// Shakes the camera after a delay of real time, without holding the input.
//
// Authored fields: "duration" (seconds, 1), "intenstity" (1), "delay"
// (seconds of real time, 0).

#include "game/dialogs/DialogBehaviourComponent.h"

namespace canopy {

class DialogCameraShakeBehaviourComponent : public DialogBehaviourComponent {
public:
    float duration = 1.0f;
    float intenstity = 1.0f;
    float delay = 0.0f;

    void Trigger() override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
