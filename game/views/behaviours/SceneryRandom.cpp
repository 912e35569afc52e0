/*
 * Looks the named stream up in the current runtime on each call.
 */
#include "game/views/behaviours/SceneryRandom.h"

#include "engine/runtime/Runtime.h"

namespace canopy {

engine::Random& SceneryRandom() { return engine::Runtime::Current().RandomStream("scenery animation"); }

}  // namespace canopy
