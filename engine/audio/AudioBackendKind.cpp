/*
 * Turns backend names into kinds and back by scanning one shared table, and builds the backend
 * object for a kind.
 */
#include "engine/audio/AudioBackendKind.h"

#include <array>
#include <utility>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A new kind needs a row here; without one its name reads as unknown and AudioBackendKindName
// gives "?".
constexpr std::array<std::pair<AudioBackendKind, const char*>, 3> NAMES{{
    {AudioBackendKind::OpenAl, "openal"},
    {AudioBackendKind::Null, "null"},
    {AudioBackendKind::Record, "record"},
}};

}  // namespace

std::optional<AudioBackendKind> AudioBackendKindFromName(std::string_view name) {
    for (const auto& [kind, text] : NAMES)
        if (name == text) return kind;
    return std::nullopt;
}

const char* AudioBackendKindName(AudioBackendKind kind) {
    for (const auto& [each, text] : NAMES)
        if (each == kind) return text;
    return "?";
}

std::shared_ptr<AudioBackend> MakeAudioBackend(AudioBackendKind kind, const std::string& openAlDevice) {
    switch (kind) {
        case AudioBackendKind::Record:
            return std::make_shared<RecordingAudioBackend>();
        case AudioBackendKind::Null:
            return std::make_shared<NullAudioBackend>();
        case AudioBackendKind::OpenAl:
            break;
    }
    // The OpenAl case breaks out of the switch to get here, because it alone can fail. Create
    // leaves the reason in error, which goes into the warning.
    std::string error;
    if (auto backend = OpenAlAudioBackend::Create(openAlDevice, error)) return backend;
    Log::Warning("Sound is off: " + error + "; playing silent");
    return std::make_shared<NullAudioBackend>();
}

}  // namespace engine
