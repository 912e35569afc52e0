#pragma once
// Base of the scenery switches: keeps its own object active exactly while a
// condition holds. It evaluates on its first frame and again whenever the
// event its kind names arrives, and keeps listening while its object is
// inactive so that it can switch the object back on.

#include <optional>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Component.h"

namespace canopy {

class ConditionEnablerComponent : public engine::Component {
public:
    // Evaluates the condition and applies it to the object.
    void Refresh();

protected:
    void Start() override;

    // Whether the object should be active; none leaves it as it is.
    virtual std::optional<bool> WantsActive() const = 0;
    // The subscription that calls Refresh when the condition may change.
    virtual engine::ScopedConnection ListenForChanges() = 0;

private:
    engine::ScopedConnection changes;
};

}  // namespace canopy
