#pragma once
// Plain data of the event layer: result codes, parameter descriptions, how an
// instance stops.

#include <cstdint>
#include <string>

namespace engine {

enum class AudioResult { Ok, EventNotFound, ParameterNotFound, InvalidHandle };

// "OK", "ERR_EVENT_NOTFOUND", "ERR_PARAMETER_NOTFOUND", "ERR_INVALID_HANDLE".
const char* ResultName(AudioResult result);

// 0 is no parameter.
using AudioParameterId = std::uint32_t;

struct AudioParameterDescription {
    std::string name;
    AudioParameterId id = 0;
    float minimum = 0.0f;
    float maximum = 1.0f;
    float defaultValue = 0.0f;
    // Units a second the value moves towards what was set; 0 jumps.
    float seekSpeed = 0.0f;
};

enum class AudioStopMode { AllowFadeOut, Immediate };

}  // namespace engine
