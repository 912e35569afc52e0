/*
 * Finds an event's parameter by exact name; out is written only on a match, so it keeps its old
 * value on ParameterNotFound.
 */
#include "engine/audio/AudioEventDescription.h"

namespace engine {

AudioResult AudioEventDescription::GetParameterDescriptionByName(const std::string& name,
                                                                 AudioParameterDescription& out) const {
    for (const auto& parameter : parameters)
        if (parameter.name == name) {
            out = parameter;
            return AudioResult::Ok;
        }
    return AudioResult::ParameterNotFound;
}

}  // namespace engine
