#pragma once
// The global host of routines for code that is not itself a scene
// component, above all delayed actions.
//
// The host lives on a scene object of its own in the scene that was active
// when it was first needed, and ends with that scene; its routines end with
// it, and the next use creates a new host.

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace canopy {

class RoutineHost : public engine::Component {
public:
    static RoutineHost* GetInstance();

    static engine::RoutineHandle Start(engine::Routine routine);
    // A null handle does nothing.
    static void Stop(const engine::RoutineHandle& handle);

    // Runs onDelayed after the duration, in real time when unscaled, else in
    // game time. A duration of 0 or less runs it at once and returns a null
    // handle. With blockInteractions the wait holds the input lock under a
    // fresh guid, released when the wait ends or the host goes away.
    static engine::RoutineHandle Delay(float duration, std::function<void()> onDelayed,
                                       bool unscaled = false, bool blockInteractions = false);
    // Runs onDelayed in the next frame.
    static engine::RoutineHandle DelayFrame(std::function<void()> onDelayed);

    static engine::Routine DelayOverTime(float duration, std::function<void()> onDelayed, bool unscaled,
                                         bool blockInteractions);
    static engine::Routine DelayOverFrames(int frames, std::function<void()> onDelayed);

    engine::RoutineHandle StartLocalRoutine(engine::Routine routine);

protected:
    void OnDestroy() override;

private:
    static inline engine::Handle<RoutineHost> instance;
    // Lock ids held by blocking delays that have not ended yet.
    std::vector<std::string> heldLockIds;
};

}  // namespace canopy
