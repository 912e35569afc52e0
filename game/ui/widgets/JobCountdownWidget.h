#pragma once
// The countdown of a running job on the job progress panel: the seconds
// left (two units at most) and a bar that fills as the job goes on, with a
// look per state ("Waiting", "Counting", "Done"). It stops counting in the
// first frame the job has no time left.
//
// Nodes: "Text" (the countdown) and "Bar/Fill" (a filled image), unless
// the fields name them.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/ui/widgets/VisualStateMachine.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class Job;
class JobType;

class JobCountdownWidget : public engine::Component {
public:
    enum class State { Waiting = 0, Counting = 1, Done = 2 };

    // authored
    engine::Handle<engine::Text> countdownTextField;
    engine::Handle<engine::UiImage> fillerImage;
    VisualStateMachine visualStateMachine;

    void Setup(std::shared_ptr<Job> job);
    // Declared for a job type shown before it runs; nothing uses it yet.
    void Setup(const JobType* jobType);
    void SetState(State next);
    State CurrentState() const { return state; }
    static const char* StateId(State state);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override;

private:
    void Bind();

    State state = State::Waiting;
    const JobType* jobType = nullptr;
    std::shared_ptr<Job> job;
};

}  // namespace canopy
