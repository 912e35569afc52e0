#pragma once
// The jobs waiting in one bar group: the icon of its first entity's job,
// how many wait (shown from two on) and a check mark when the backpack
// holds what the job needs. Presses cycle through the group's entities.
// The button leaves as soon as its own entity starts its job; the bar
// makes the group a new one the next frame if others still wait.
//
// Nodes below the button: Button/Icon, Button/Checkmark, Button/Amount
// (with a Text below it).

#include <unordered_set>
#include <vector>

#include "game/ui/lists/AnimatedButtonContainerItem.h"
#include "game/ui/utilitybar/IUtilityBarWidgetItem.h"

namespace canopy {

class Inventory;
class JobEntity;

class UtilityBarWidgetJobItem : public AnimatedButtonContainerItem<JobEntity*>, public IUtilityBarWidgetItem {
public:
    int Priority() const override { return 0; }

    void OnSetup(JobEntity* const& entity) override;
    void OnDispose() override {}

    // Adds the entity to the group unless it is in it.
    void AddGroupedJobEntity(JobEntity* entity);
    // The group in the order the entities joined it.
    std::vector<JobEntity*> GroupJobEntities() const { return entities; }
    // Leaves when its own entity works or is gone; drops the others that
    // work or are gone, then shows the count and the check mark.
    void Refresh(const std::unordered_set<const JobEntity*>& live, const Inventory& inventory);

    std::string AmountText() const;
    bool IsAmountShown() const { return IsNodeShown(GetSceneObject(), "Button/Amount"); }
    bool IsCheckmarkShown() const { return IsNodeShown(GetSceneObject(), "Button/Checkmark"); }

    int SelectedIndex = 0;

private:
    void ShowMarks(const Inventory& inventory);

    std::vector<JobEntity*> entities;
};

}  // namespace canopy
