#pragma once
// The backends a program can play through, by the names its command line
// uses, and how one is made.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioBackendKind { OpenAl, Null, Record };

// "openal", "null", "record"; nothing for another name.
std::optional<AudioBackendKind> AudioBackendKindFromName(std::string_view name);
const char* AudioBackendKindName(AudioBackendKind kind);

// A backend of that kind. OpenAL without a device to open (no sound card)
// gives the null backend instead, with one warning: the game plays on, silent.
// openAlDevice names the output to open, empty for the default one.
std::shared_ptr<AudioBackend> MakeAudioBackend(AudioBackendKind kind, const std::string& openAlDevice = {});

}  // namespace engine
