/*
 * Ties the template picks to the current runtime, looking the stream up on every call instead of
 * caching it.
 */
#include "game/core/EnumHelper.h"

#include "engine/runtime/Runtime.h"

namespace canopy {

std::mt19937& EnumHelper::Generator() { return engine::Runtime::Current().RandomStream("enum helpers").Generator(); }

}  // namespace canopy
