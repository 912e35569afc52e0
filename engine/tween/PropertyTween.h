#pragma once
// Internal to engine/tween: a tween of one value. `begin` captures the start
// value when the tween first plays; `apply` writes the value for an eased
// progress (0 start, 1 end; the back eases go beyond both).

#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine {

class PropertyTween : public TweenCore {
public:
    double duration = 0.0;
    std::function<void()> begin;
    std::function<void(float)> apply;

    double LoopDuration() const override { return duration; }

protected:
    void Begin() override;
    void Seek(double from, double to, bool entering, bool callbacks) override;
};

}  // namespace engine
