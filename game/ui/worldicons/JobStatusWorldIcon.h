#pragma once
// The icon over an entity that runs a job: a timer with a fill while the
// job runs, a done picture once it is finished, and who works on it. The
// two looks follow the overlay's mask against the job type's own timer and
// done kinds every frame, while the whole icon follows the mask against its
// own kind ("worldIconType" on the template).
//
// Nodes: "InProgress" with "InProgress/Filler" (a filled image) and
// "InProgress/Timer"; "Done" with "Done/Icon" and "Done/Glyph"; "Character"
// with "Character/Name" (shown only for jobs with a character).

#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "game/ui/lists/AnimatedButtonContainerItem.h"
#include "game/ui/worldicons/IWorldIcon.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class Job;
class JobEntityView;

class JobStatusWorldIcon : public AnimatedButtonContainerItem<JobEntityView*>, public IWorldIcon {
public:
    WorldIconType worldIconType = WorldIconType::JobStatus;
    std::string genericDoneIcon = "Icons/Checkmark";

    const Job* TargetJob() const { return targetJob.lock().get(); }
    bool IsInProgressShown() const;
    bool IsDoneShown() const;
    float Fill() const;
    std::string TimerText() const;

    void OnSetup(JobEntityView* const& view) override;
    void OnDispose() override {}

    WorldIconType GetWorldIconType() const override { return worldIconType; }
    engine::SceneObject& IconObject() override { return GetSceneObject(); }
    engine::Vector3 GetTargetPosition() const override;
    void UpdateIconVisibility(WorldIconType visibleIconTypes) override;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override { UpdateStatus(); }
    void LateUpdate() override;

private:
    void Bind();
    void UpdateStatus();

    engine::Handle<engine::SceneObject> inProgressVisual;
    engine::Handle<engine::SceneObject> doneVisual;
    engine::Handle<engine::UiImage> fillerImage;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::UiImage> doneIconImage;
    engine::Handle<engine::Text> doneGlyph;
    engine::Handle<engine::SceneObject> characterVisual;
    engine::Handle<engine::UiImage> characterImage;
    engine::Handle<engine::Text> characterName;
    std::weak_ptr<Job> targetJob;
};

}  // namespace canopy
