#pragma once
// Points the camera at what a line talks about: a place, else a character,
// else the behaviour's own object; zoomed in first unless told not to.
//
// Authored fields: "locatorTarget" (an object path), "characterTarget" (a
// character type guid), "zoomIn" (true by default), "time" (seconds, 1).

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/dialogs/DialogBehaviourComponent.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class CharacterType;

class DialogCameraBehaviourComponent : public DialogBehaviourComponent {
public:
    static constexpr float ZOOMED_IN = 0.25f;

    engine::Handle<engine::SceneObject> locatorTarget;
    const CharacterType* characterTarget = nullptr;
    bool zoomIn = true;
    float time = 1.0f;

    void Trigger() override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
