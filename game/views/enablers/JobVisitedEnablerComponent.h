#pragma once
// The marker of a new job: active until the job's visited key is set. When a
// tutorial arrow on the object (found on the first frame) points at a
// landmark or building, the marker also waits until that entity is
// unlocked, out of the fog, at its final stage and offering a job.
//
// Authored field: "jobType" (a job type guid).

#include "engine/scene/Object.h"
#include "game/views/enablers/ConditionEnablerComponent.h"

namespace canopy {

class JobType;
class ProgressionKey;
class StaticEntityView;
class WorldTutorialArrowComponent;

class JobVisitedEnablerComponent : public ConditionEnablerComponent {
public:
    const canopy::JobType* jobType = nullptr;

    // The view to wait for when the object has no tutorial arrow.
    void SetArrowTarget(StaticEntityView* view);
    // The view waited for: the arrow's, else the one set.
    const StaticEntityView* ArrowTarget() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Start() override;
    std::optional<bool> WantsActive() const override;
    engine::ScopedConnection ListenForChanges() override;

private:
    void OnProgressionKeyChanged(const ProgressionKey&, bool) { Refresh(); }

    engine::Handle<StaticEntityView> arrowTarget;
    engine::Handle<WorldTutorialArrowComponent> worldTutorialArrow;
};

}  // namespace canopy
