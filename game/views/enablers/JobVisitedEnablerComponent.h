#pragma once
// The marker of a new job: active until the job's visited key is set. When a
// tutorial arrow on the object points at a landmark or building, the marker
// also waits until that entity is unlocked, out of the fog, at its final
// stage and offering a job.
//
// Authored field: "jobType" (a job type guid).

#include "engine/scene/Object.h"
#include "game/views/enablers/ConditionEnablerComponent.h"

namespace canopy {

class JobType;
class ProgressionKey;
class StaticEntityView;

class JobVisitedEnablerComponent : public ConditionEnablerComponent {
public:
    const canopy::JobType* jobType = nullptr;

    // The view the object's tutorial arrow points at; none without an arrow.
    void SetArrowTarget(StaticEntityView* view);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    std::optional<bool> WantsActive() const override;
    engine::ScopedConnection ListenForChanges() override;

private:
    void OnProgressionKeyChanged(const ProgressionKey&, bool) { Refresh(); }

    engine::Handle<StaticEntityView> arrowTarget;
};

}  // namespace canopy
