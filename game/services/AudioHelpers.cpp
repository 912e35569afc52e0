/*
 * Finds a parameter's ID in two steps, from instance to description and from description to
 * parameter, and turns the first failing step into an exception.
 */
#include "game/services/AudioHelpers.h"

#include <stdexcept>

#include "engine/audio/AudioEventDescription.h"
#include "engine/audio/AudioEventInstance.h"

namespace canopy {
namespace {

void Check(engine::AudioResult result) {
    if (result != engine::AudioResult::Ok)
        throw std::runtime_error(std::string("Something went wrong while getting the parameter id: ") +
                                 engine::ResultName(result));
}

}  // namespace

engine::AudioParameterId AudioHelpers::GetInstanceParameterID(const engine::AudioEventInstance& instance,
                                                              const std::string& name) {
    engine::AudioEventDescription description;
    // Must succeed before the next lookup, which reads the description filled in here.
    Check(instance.GetDescription(description));
    engine::AudioParameterDescription parameter;
    Check(description.GetParameterDescriptionByName(name, parameter));
    return parameter.id;
}

}  // namespace canopy
