#pragma once
// Offers an unstarted raid on its start panel and starts it. The start
// checks the raid type's requirements (buying the missing ones with hard
// currency when the type allows it), then the raid type's start line is
// said; only when that line is read are the requirements taken, checked
// once more, and the raid started. Back, a drag, or leaving before the line
// is read leaves the raid unstarted and the inventory as it was.

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"

namespace canopy {

class Dialog;
class RaidView;

class RaidStartState : public AbstractState {
public:
    // What the panel's signals and the start line lead to; public for the tests.
    void OnStartClicked();
    void OnRaidDialogCompleted();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    void StartRaid();
    void NotEnoughLabel() const;
    void Leave();

    engine::Handle<RaidView> raidView;
    engine::ConnectionGroup listeners;
    // The start line, kept while the dialog screen reads it.
    std::shared_ptr<Dialog> startDialog;
};

}  // namespace canopy
