/*
 * Gives array shuffles a separately named stream, so they do not advance the list helpers'
 * generator.
 */
#include "game/core/IArrayExtension.h"

#include "engine/runtime/Runtime.h"

namespace canopy {

std::mt19937& IArrayExtension::Generator() {
    return engine::Runtime::Current().RandomStream("array helpers").Generator();
}

}  // namespace canopy
