#pragma once
// Plays a timeline from its start when the entity completes a job of one
// type; other jobs leave it alone.
//
// Authored fields: "jobTypeTrigger" (job type guid), "timeline" (path of a
// TimelinePlayer).

#include "engine/scene/Object.h"
#include "game/views/reactions/EntityReactionComponent.h"

namespace engine {
class TimelinePlayer;
}

namespace canopy {

class JobType;

class EntityTimelineReactionComponent : public EntityReactionComponent {
public:
    const JobType* jobTypeTrigger = nullptr;
    engine::Handle<engine::TimelinePlayer> timeline;

    void LinkModel(std::shared_ptr<StaticEntity> entity) override;
    bool ShouldShow() const override { return true; }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    void OnJobCompleted(Job* job);
};

}  // namespace canopy
