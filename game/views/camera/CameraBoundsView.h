#pragma once
// A box on one of the camera-bounds layers: part of the area the camera rig
// may rest in. Enabled while its unlock key is empty or held.
//
// Authored field: "unlockAtKey" ({"guid"} or a guid text).

#include "engine/scene/Object.h"
#include "engine/scene/Component.h"
#include "game/core/ProgressionKey.h"

namespace engine {
class BoxCollider;
}

namespace canopy {

class CameraBoundsView : public engine::Component {
public:
    bool IsEnabled() const;
    engine::BoxCollider* Collider() const { return collider.Get(); }

    ProgressionKey unlockAtKey;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;

private:
    engine::Handle<engine::BoxCollider> collider;
};

}  // namespace canopy
