#pragma once
// AudioSystem's insides, shared with the AudioEventInstance handles.
// Internal to engine/audio.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/audio/AudioEventPlayback.h"
#include "engine/audio/AudioEventTable.h"
#include "engine/audio/AudioParameterSet.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"

namespace engine {

struct AudioSystem::State {
    AudioEventTable table;
    AudioParameterSet globals;
    // Every parameter name ever met, global or an event's own, to its id.
    std::map<std::string, AudioParameterId> ids;
    std::map<std::uint32_t, AudioEventPlayback> instances;
    std::uint32_t nextInstance = 1;
    // Unknown paths already logged.
    std::set<std::string> unknownPaths;
    Random ownRandom;
    Random* random = &ownRandom;

    AudioParameterId IdOf(const std::string& name);
    AudioEventPlayback* Find(std::uint32_t id);
    const AudioEventPlayback* Find(std::uint32_t id) const;
};

}  // namespace engine
