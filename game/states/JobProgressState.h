#pragma once
// The panel of a running job: its countdown and a speed-up for hard
// currency. Leaves for the idle state on back, a tap on the world, a drag
// that loses the object, or by itself when the job is done.

#include <memory>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"
#include "game/states/PanelStateInput.h"

namespace canopy {

class Job;
class JobEntityView;

class JobProgressState : public AbstractState {
public:
    // The price paid for finishing now (public for the panel's tests).
    void SpeedUp();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override;

private:
    void OnBackClicked();
    void OnCameraDragged();
    void ReturnToDefault();

    engine::Handle<JobEntityView> jobEntityView;
    std::shared_ptr<Job> job;
    PanelStateInput input;
    engine::ConnectionGroup screenClicks;
};

}  // namespace canopy
