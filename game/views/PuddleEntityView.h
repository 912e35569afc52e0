#pragma once
// The view of a puddle: shown and hidden by the spawn animation of its
// water visual instead of the fade; its object and collider stay as they are.
//
// Authored field: "waterComponent" (path of the object with the animation).

#include "engine/scene/Object.h"
#include "game/views/StaticEntityView.h"

namespace canopy {

class PuddleEntityView : public StaticEntityView {
public:
    void FadeOutAndHide(bool instant) override;
    void FadeIn(bool instant) override;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    class SpawnAnimationComponent* Animation() const;

    engine::Handle<engine::SceneObject> waterComponent;
};

}  // namespace canopy
