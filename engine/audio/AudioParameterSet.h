#pragma once
// Named parameters of the event layer (the global ones, or one instance's
// own), each moving towards what was last set at its seek speed.
// Internal to engine/audio.

#include <map>
#include <string>

#include "engine/audio/AudioTypes.h"

namespace engine {

class AudioParameterSet {
public:
    struct Entry {
        AudioParameterDescription description;
        float value = 0.0f;
        float target = 0.0f;
        // Authored values are held to their range; names only set by code are not.
        bool authored = false;
    };

    // An authored parameter; one already set keeps its value (held to the new range).
    void Define(const AudioParameterDescription& description);
    // A name set by code without being authored: kept, jumping to what is set.
    Entry& Keep(const std::string& name, AudioParameterId id);

    Entry* Find(const std::string& name);
    const Entry* Find(const std::string& name) const;
    Entry* FindById(AudioParameterId id);

    static void Set(Entry& entry, float value, bool ignoreSeekSpeed);
    // Moves every value towards its target.
    void Seek(float realSeconds);

private:
    std::map<std::string, Entry> entries;
};

}  // namespace engine
