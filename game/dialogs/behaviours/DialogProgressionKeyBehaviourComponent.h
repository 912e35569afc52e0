#pragma once
// Sets one story flag and takes another away (an empty key is skipped).
//
// Authored fields: "keyToActivate", "keyToDeactivate" (key guids).

#include "game/core/ProgressionKey.h"
#include "game/dialogs/DialogBehaviourComponent.h"

namespace canopy {

class Progression;

class DialogProgressionKeyBehaviourComponent : public DialogBehaviourComponent {
public:
    ProgressionKey keyToActivate;
    ProgressionKey keyToDeactivate;

    const ProgressionKey& KeyToActivate() const { return keyToActivate; }
    const ProgressionKey& KeyToDeactivate() const { return keyToDeactivate; }

    void Trigger() override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    // The two steps on a progression, shared with the kind that asks first.
    static void Apply(Progression& progression, const ProgressionKey& activate, const ProgressionKey& deactivate);
};

}  // namespace canopy
