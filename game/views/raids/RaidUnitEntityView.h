#pragma once
// The view of a raid opponent inside a scenario view. It is locked, with its
// hidden parts off, while its node is locked, and it goes away once the
// opponent is beaten.

#include <memory>
#include <vector>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/views/JobEntityView.h"

namespace canopy {

class RaidUnitEntity;
class RaidUnitEntityType;

class RaidUnitEntityView : public JobEntityView {
public:
    // The type of the unit its node builds for this view.
    const canopy::RaidUnitEntityType* RaidUnitEntityType() const { return raidUnitEntityType; }
    canopy::RaidUnitEntity* RaidUnitEntity() const { return unit.get(); }

    bool IsLocked() const override;
    void LinkModel(std::shared_ptr<Entity> entity) override;
    void SetLocked(bool locked);
    // Takes the opponent off the field: at once, or with its despawn.
    void Hide(bool instant);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClicked() override;

private:
    void OnBeaten();
    void StopFollowingUnit();

    const canopy::RaidUnitEntityType* raidUnitEntityType = nullptr;
    bool disableSceneObjectOnBeaten = false;
    std::vector<engine::Handle<engine::SceneObject>> hiddenUntilUnlocked;
    std::shared_ptr<canopy::RaidUnitEntity> unit;
    engine::ScopedConnection beaten;
};

}  // namespace canopy
