/*
 * Maps each result code to a fixed text.
 */
#include "engine/audio/AudioTypes.h"

namespace engine {

const char* ResultName(AudioResult result) {
    switch (result) {
        case AudioResult::Ok: return "OK";
        case AudioResult::EventNotFound: return "ERR_EVENT_NOTFOUND";
        case AudioResult::ParameterNotFound: return "ERR_PARAMETER_NOTFOUND";
        case AudioResult::InvalidHandle: return "ERR_INVALID_HANDLE";
    }
    // Reached only by a value outside the enum; without a default label a compiler can warn about
    // a code not handled above.
    return "ERR_UNKNOWN";
}

}  // namespace engine
