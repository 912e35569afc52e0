#pragma once
// The job panel of a tapped world object: offers the entity's available job
// and starts it. Back, a tap on the world, or a drag that loses the object
// returns to the idle state.

#include <memory>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"
#include "game/states/PanelStateInput.h"

namespace canopy {

class EntityView;
class IJobStartScreen;
class JobEntity;
class JobType;

class JobStartState : public AbstractState {
protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    void OnStartClicked(const JobType* jobType);
    void OnBackClicked();
    void OnCameraDragged();
    void ReturnToDefault();

    engine::Handle<EntityView> view;
    // Weak: the entity may leave the world while its panel is open.
    std::weak_ptr<JobEntity> jobEntity;
    IJobStartScreen* jobStartScreen = nullptr;
    PanelStateInput input;
    engine::ConnectionGroup screenClicks;
};

}  // namespace canopy
