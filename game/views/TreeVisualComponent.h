#pragma once
// One stage visual of a tree: its renderers, whose shared material follows
// the visual's state, and the spawn animation on the same object.
//
// Authored field: "renderers" (paths of objects with a MeshRenderer; none:
// every renderer below the visual).

#include <vector>

#include "engine/scene/Object.h"
#include "game/views/SpawnAnimationComponent.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace canopy {

class TreeVisualComponent : public engine::Component {
public:
    enum class State { Default = 0, Highlight = 1, ReadyForRetirement = 2 };

    void SetState(State state);
    State CurrentState() const { return state; }
    SpawnAnimationComponent* SpawnAnimation() const { return GetComponent<SpawnAnimationComponent>(); }
    std::vector<engine::MeshRenderer*> Renderers() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    std::vector<engine::Handle<engine::SceneObject>> renderers;
    State state = State::Default;
};

}  // namespace canopy
