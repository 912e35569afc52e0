#pragma once
// A plain number text that counts from one value to another along one of
// the easing curves, as a routine of its own (stopped with its object).

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/EasingHelper.h"

namespace engine {
class Text;
}

namespace canopy {

class AnimatedNumber : public engine::Component {
public:
    // authored; none: the text on this object
    engine::Handle<engine::Text> text;

    void Set(int value);
    // Replaces a count under way.
    void Animate(int from, int to, float duration, EasingType ease, std::function<void()> onDone);
    // The number shown at a progress of the count: ceil of the eased
    // interpolation, kept between the two ends.
    static int ValueAt(int from, int to, float elapsed, float duration, EasingType ease);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;

private:
    engine::Routine Count(int from, int to, float duration, EasingType ease, std::function<void()> onDone);

    engine::RoutineHandle routine;
};

}  // namespace canopy
