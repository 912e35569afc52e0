#pragma once
// A character at work: it goes to its job's working place (walking along
// the area's tiles when the way is short and open, else teleporting) and
// plays the job's animation there. A job entity without a view has no
// working place: the character stays where it is.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/states/AbstractState.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class CharacterView;
class Job;

class CharacterViewJobState : public AbstractState {
public:
    Job* CurrentJob() const { return job.lock().get(); }
    bool IsWalking() const { return walk.IsRunning(); }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    // The working place, or none (with a warning) when the job's entity has
    // no view.
    const engine::SceneObject* WorkingPlace() const;
    engine::Routine Walk(std::vector<engine::Vector3> points, engine::Quaternion rotation);
    void Arrive();

    CharacterView* characterView = nullptr;
    std::weak_ptr<Job> job;
    std::string animationKey;
    engine::RoutineHandle walk;
};

}  // namespace canopy
