#pragma once
// A routine wait for a tween: resumes once the tween is killed or finished.
//
//   co_await engine::WaitForTween{runtime.Tweens().Move(card, goal, 0.3f)};

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {

struct WaitForTween : WaitBase {
    Tween tween;
    explicit WaitForTween(Tween t) : tween(std::move(t)) {}
    void await_suspend(Routine::Handle h) const {
        h.promise().waitingFor = [t = tween] { return !t.IsActive(); };
    }
};

}  // namespace engine
