#pragma once
// Maraja's coconut throw. The throw's two events put the coconut into the
// hand (CoconutShow) and throw it (CoconutRelease). We have no animation
// clips, so while the figure's throw flag is on (a spot's animation key) the
// component plays the clip's timing itself: the coconut shows at the start
// of each cycle and leaves the hand RELEASE_SECONDS later.
//
// Authored fields: "coconut" (path of the coconut's Rigidbody), "handBone"
// (path), "forceMultiplier" (3), "rotationForceMultiplier" (6),
// "throwFlag" ("ThrowingCoconut").

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace canopy {

class MarajaAnimationListenerComponent : public engine::Component {
public:
    static constexpr float RELEASE_SECONDS = 0.6f;
    static constexpr float CYCLE_SECONDS = 4.0f;

    void CoconutShow();
    void CoconutRelease();

    engine::Handle<engine::Rigidbody> coconut;
    engine::Handle<engine::SceneObject> handBone;
    float forceMultiplier = 3.0f;
    float rotationForceMultiplier = 6.0f;
    std::string throwFlag = "ThrowingCoconut";

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override;

private:
    bool ThrowFlagOn() const;

    float cycleTime = -1.0f;
    bool released = false;
};

}  // namespace canopy
