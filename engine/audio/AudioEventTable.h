#pragma once
// The authored sound events of content/Audio/Events.json (format in
// AudioSystem.h), read once and shared by the instances that play them.
// Internal to engine/audio.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioTypes.h"
#include "engine/core/Math.h"

namespace engine {

class ContentErrors;

struct AudioLayerDefinition {
    // Full paths of the clips that exist; one is picked per start.
    std::vector<std::filesystem::path> clips;
    float volume = 1.0f;
    // The global parameter of the layer's bus; empty for none.
    std::string busParameter;
    // A parameter scaling the layer (its value, or 1 - value when inverted); empty for none.
    std::string volumeBy;
    bool invert = false;
};

struct AudioEventDefinition {
    std::string path;
    float volume = 1.0f;
    float minimumPitch = 1.0f;
    float maximumPitch = 1.0f;
    bool spatial = true;
    float minDistance = 10.0f;
    float maxDistance = 80.0f;
    bool loop = false;
    float fadeOut = 0.5f;
    std::vector<AudioParameterDescription> parameters;
    // "clips" alone is read as one layer.
    std::vector<AudioLayerDefinition> layers;
};

struct AudioEventTable {
    // Hands out the id of a parameter name, the same for a name each time.
    using IdOf = std::function<AudioParameterId(const std::string& name)>;

    // Bus name to its global volume parameter.
    std::map<std::string, std::string> buses;
    std::vector<AudioParameterDescription> parameters;
    std::map<std::string, std::shared_ptr<const AudioEventDefinition>> events;

    // Errors name file (as given) and field; what is wrong is left out or kept at its default.
    static AudioEventTable Read(const nlohmann::json& document, const std::filesystem::path& audioRoot,
                                const std::string& file, ContentErrors& errors, const IdOf& idOf);
};

}  // namespace engine
