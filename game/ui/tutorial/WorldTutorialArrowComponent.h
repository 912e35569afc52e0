#pragma once
// A tutorial arrow on the screen that stays over a world entity chosen by
// its type: each time the arrow is switched on it looks for the first
// entity of the type (in its forest first, then in any forest, then among
// the landmarks and buildings), and in every late pass it sits at that
// entity's screen point. Whether it is on is the business of its enabler
// (the job-visited enabler reads EntityView to wait for a building). An
// arrow that has never found its entity stays invisible rather than point
// at nothing; once found, it keeps its point until it finds another.
//
// Authored fields: "forestGuid", "entityType" (an entity type guid),
// "offset" (added to the view's position).

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class Entity;
class EntityType;
class JobEntityView;
class World;

class WorldTutorialArrowComponent : public engine::Component {
public:
    std::string forestGuid;
    const canopy::EntityType* entityType = nullptr;
    engine::Vector3 offset{0.0f};

    // The view found at the last switch-on; none until found.
    JobEntityView* EntityView() const { return entityView.Get(); }
    const engine::Vector3& WorldPosition() const { return worldPosition; }
    bool HasTarget() const { return hasTarget; }

    // The entity the arrow points at in this world: see the header.
    static const Entity* FindEntity(const World& world, const std::string& forestGuid, const canopy::EntityType* type);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void FindTarget();

    engine::Handle<JobEntityView> entityView;
    engine::Vector3 worldPosition{0.0f};
    bool hasTarget = false;
};

}  // namespace canopy
