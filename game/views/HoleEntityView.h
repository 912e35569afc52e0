#pragma once
// The view of a planting hole. Linking plays its spawn animation; a tap
// dispatches HoleEntityClickedSignal and plays the hole's sound, in every
// interaction state.
//
// Authored field: "animationComponent" (path of the object with the animation).

#include "engine/scene/Object.h"
#include "game/views/GridEntityView.h"

namespace canopy {

class HoleEntityView : public GridEntityView {
public:
    void LinkModel(std::shared_ptr<Entity> entity) override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnClicked() override;

private:
    engine::Handle<engine::SceneObject> animationComponent;
};

}  // namespace canopy
