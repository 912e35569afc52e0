/*
 * Looks up two named streams on each call, so weighted picks do not advance the generator used by
 * shuffles and plain picks.
 */
#include "game/core/IListExtension.h"

#include "engine/runtime/Runtime.h"

namespace canopy {

std::mt19937& IListExtension::Generator() {
    return engine::Runtime::Current().RandomStream("list helpers").Generator();
}

// Returns the engine::Random itself, since RandomElementByWeight needs its Value() roll.
engine::Random& IListExtension::WeightedPicks() { return engine::Runtime::Current().RandomStream("weighted picks"); }

}  // namespace canopy
