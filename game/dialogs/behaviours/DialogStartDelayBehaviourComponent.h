#pragma once
// Holds the dialog screen hidden for a while before its line shows; the
// screen reads the delay, the trigger itself does nothing.
//
// Authored field: "Delay" (seconds, 2 by default).

#include "game/dialogs/DialogBehaviourComponent.h"

namespace canopy {

class DialogStartDelayBehaviourComponent : public DialogBehaviourComponent {
public:
    float Delay = 2.0f;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
