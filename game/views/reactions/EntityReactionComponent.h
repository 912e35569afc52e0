#pragma once
// A part of a static entity's scene object that comes and goes with the
// entity's state: it shows or hides the spawn animations below it (those of
// a reaction nested inside it stay with that one) by its ShouldShow test.
// The static entity view links every reaction below it, inactive ones
// included.

#include <memory>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class Job;
class SpawnAnimationComponent;
class StaticEntity;

class EntityReactionComponent : public engine::Component {
public:
    virtual void LinkModel(std::shared_ptr<StaticEntity> entity);
    virtual bool ShouldShow() const = 0;
    void UpdateVisibility(bool instant);

    StaticEntity* GetStaticEntity() const { return entity.get(); }
    // The animations this reaction drives, in the order found.
    std::vector<SpawnAnimationComponent*> Animations() const;

protected:
    void OnDestroy() override { entitySignals.Reset(); }
    // The running job's progress from 0 to 1; none without a job.
    static bool JobProgress(const StaticEntity* entity, float& progress);

    // Dropped with the object and at every new link.
    engine::ConnectionGroup entitySignals;

private:
    std::shared_ptr<StaticEntity> entity;
    std::vector<engine::Handle<SpawnAnimationComponent>> animationComponents;
};

}  // namespace canopy
