#pragma once
// The view of a job entity: where its job icons, panels, camera, sounds and
// pickups aim, where its characters stand, and whether fog or a lock keeps
// it from being used.

#include "engine/scene/Object.h"
#include "game/views/EntityView.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class JobEntity;

class JobEntityView : public EntityView {
public:
    JobEntity* GetJobEntity() const;

    // The authored job target, or the view's own object.
    virtual engine::SceneObject* JobTarget() const;
    // The authored character target, or the view's own object.
    engine::SceneObject* CharacterJobTarget() const;

    // False while fog covers the view.
    bool IsOutOfFog = true;
    virtual bool IsInteractable() const { return IsOutOfFog; }
    virtual bool IsLocked() const { return false; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    engine::Handle<engine::SceneObject> jobTarget;
    engine::Handle<engine::SceneObject> characterTarget;
};

}  // namespace canopy
