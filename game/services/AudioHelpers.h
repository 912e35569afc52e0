#pragma once
// Small lookups on the event layer that throw when the sound content lacks
// what the code relies on: the engine logs the exception with the component
// that asked, and play goes on.

#include <string>

#include "engine/audio/AudioTypes.h"

namespace engine {
class AudioEventInstance;
}

namespace canopy {

class AudioHelpers {
public:
    // The id of the instance's event parameter of that name; throws
    // std::runtime_error naming the failed step's result.
    static engine::AudioParameterId GetInstanceParameterID(const engine::AudioEventInstance& instance,
                                                           const std::string& name);
};

}  // namespace canopy
