/*
 * Holds its own copies of an event's path and parameter list, so it stays readable after the
 * instance it was asked from is gone. Path and Parameters return references into the object and
 * last only as long as it does.
 */
#pragma once
// What an authored event is: its path and its own parameters.

#include <string>
#include <vector>

#include "engine/audio/AudioTypes.h"

namespace engine {

class AudioEventDescription {
public:
    AudioEventDescription() = default;
    AudioEventDescription(std::string path, std::vector<AudioParameterDescription> parameters)
        : path(std::move(path)), parameters(std::move(parameters)) {}

    const std::string& Path() const { return path; }
    AudioResult GetParameterDescriptionByName(const std::string& name, AudioParameterDescription& out) const;
    const std::vector<AudioParameterDescription>& Parameters() const { return parameters; }

private:
    std::string path;
    std::vector<AudioParameterDescription> parameters;
};

}  // namespace engine
