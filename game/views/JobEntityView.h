#pragma once
// The view of a job entity: where its job icons, panels, camera, sounds and
// pickups aim, where its characters stand, and whether fog or a lock keeps
// it from being used. Taps pass only while the view is out of fog and
// interactable.

#include <cstdint>
#include <vector>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/views/EntityView.h"

namespace engine {
class BoxCollider;
class SceneObject;
}  // namespace engine

namespace canopy {

class GenericWorldIcon;
class JobEntity;
class JobStatusWorldIcon;

class JobEntityView : public EntityView {
public:
    JobEntity* GetJobEntity() const;

    // The authored job target (for a static entity: the stage's additional
    // target where one is authored), or the view's own object.
    virtual engine::SceneObject* JobTarget() const;
    // The authored character target, or the view's own object.
    engine::SceneObject* CharacterJobTarget() const;

    // False while fog covers the view.
    bool IsOutOfFog = true;
    virtual bool IsLocked() const { return false; }
    virtual bool IsInteractable() const { return IsOutOfFog; }
    // No job runs, one is available and shows its icon, the view is out of
    // fog, interactable and not locked.
    bool ShowJobAvailableIcon() const;

    // The job icons while shown (none otherwise).
    JobStatusWorldIcon* JobStatusIcon() const { return jobStatusWorldIcon.Get(); }
    GenericWorldIcon* InspectIcon() const { return inspectWorldIcon.Get(); }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The job-status and job-available icons come and go with their condition.
    void OnUpdate() override;
    void OnDisposed() override;
    void OnClickerComponentClicked() override;
    // The tap gating shared by the view and its world icons.
    bool AcceptsTap() const { return IsOutOfFog && IsInteractable(); }
    engine::BoxCollider* BoxCollider() const { return boxCollider.Get(); }

    engine::Handle<engine::SceneObject> jobTarget;
    std::vector<engine::Handle<engine::SceneObject>> additionalJobTargets;
    engine::Handle<engine::SceneObject> characterTarget;
    bool BouncingWorldIcon = false;

private:
    void UpdateJobStatusIcon();
    void UpdateJobAvailableIcon();
    void RemoveJobStatusIcon();
    void RemoveInspectIcon();
    void OnIconClicked() { OnClickerComponentClicked(); }

    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<JobStatusWorldIcon> jobStatusWorldIcon;
    engine::Handle<GenericWorldIcon> inspectWorldIcon;
    engine::ScopedConnection jobStatusClick;
    engine::ScopedConnection inspectClick;
    mutable Entity* castEntity = nullptr;
    mutable JobEntity* castJobEntity = nullptr;
};

}  // namespace canopy
