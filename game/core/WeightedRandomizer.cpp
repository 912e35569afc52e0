/*
 * Draws the roll for a weighted pick from a random stream of its own.
 */
#include "game/core/WeightedRandomizer.h"

#include "engine/runtime/Runtime.h"

namespace canopy {

int WeightedRandomizer::DrawBelow(int total) {
    return engine::Runtime::Current().RandomStream("weighted picks").Range(0, total);
}

}  // namespace canopy
