#pragma once
// Steps a running job through its members: within the progress window
// [from, to], shifted by a random offset drawn once, the window is cut into
// one equal part per member and the member of the part reached shows. None
// shows without a job.
//
// Authored fields: "from", "to" (progress 0 to 1), "randomOffsetMax",
// "progressReactions" (paths of its members, in order).

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class EntityJobProgressReactionComponent;

class EntityJobProgressReactionGroupComponent : public engine::Component {
public:
    float from = 0.0f;
    float to = 1.0f;
    float randomOffsetMax = 0.0f;
    float randomOffset = 0.0f;
    std::vector<engine::Handle<EntityJobProgressReactionComponent>> progressReactions;

    bool ShouldShow(const EntityJobProgressReactionComponent& member) const;
    // The member index that shows at a progress, for n members.
    int IndexAt(float progress, int count) const;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace canopy
