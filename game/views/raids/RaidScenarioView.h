#pragma once
// The root of a scenario's view template: the node status texts, the
// scenario's dialogs, and its unit views, which match the units its node
// builds. It starts locked: hidden parts stay off until the node unlocks.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class DialogComponent;
class RaidUnitEntityView;

class RaidScenarioView : public engine::Component {
public:
    // Translation terms shown by the node status panel.
    std::string Header;
    std::string Info;

    // Each optional.
    DialogComponent* StartDialog() const { return startDialog.Get(); }
    DialogComponent* EndDialog() const { return endDialog.Get(); }
    DialogComponent* FailDialog() const { return failDialog.Get(); }

    // The active unit views of its hierarchy, in hierarchy order, found when
    // it is created.
    const std::vector<RaidUnitEntityView*>& RaidEntityViews() const { return raidEntityViews; }

    void SetLocked(bool locked);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;

private:
    engine::Handle<DialogComponent> startDialog;
    engine::Handle<DialogComponent> endDialog;
    engine::Handle<DialogComponent> failDialog;
    std::vector<engine::Handle<engine::SceneObject>> hiddenUntilUnlocked;
    std::vector<RaidUnitEntityView*> raidEntityViews;
};

}  // namespace canopy
