#include "engine/tween/PropertyTween.h"

namespace engine {

void PropertyTween::Begin() {
    if (TargetGone()) return;
    if (begin) begin();
}

void PropertyTween::Seek(double /*from*/, double to, bool /*entering*/, bool /*callbacks*/) {
    // Inside a sequence the target may be gone while the sequence plays on.
    if (TargetGone() || !apply) return;
    apply(duration > 0.0 ? Eased(to / duration) : 1.0f);
}

}  // namespace engine
