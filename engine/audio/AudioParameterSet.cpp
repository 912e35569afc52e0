/*
 * Keeps a current value and a target for each name: Set moves the target, and Seek lets the value
 * follow by elapsed time. Authored entries are clamped when defined or set, so Seek, which moves
 * between two values already in range, needs no clamp of its own.
 */
#include "engine/audio/AudioParameterSet.h"

#include <algorithm>

namespace engine {

namespace {

// std::clamp needs a minimum that is not above the maximum, so descriptions must keep that order.
float HeldToRange(const AudioParameterSet::Entry& entry, float value) {
    if (!entry.authored) return value;
    return std::clamp(value, entry.description.minimum, entry.description.maximum);
}

}  // namespace

void AudioParameterSet::Define(const AudioParameterDescription& description) {
    const auto [found, added] = entries.try_emplace(description.name);
    Entry& entry = found->second;
    entry.description = description;
    entry.authored = true;
    // Only a new entry takes the default. A 3 set by code before the parameter was authored
    // becomes 1 under a range of 0 to 1, not the default 0.
    if (added) entry.value = entry.target = description.defaultValue;
    entry.value = HeldToRange(entry, entry.value);
    entry.target = HeldToRange(entry, entry.target);
}

AudioParameterSet::Entry& AudioParameterSet::Keep(const std::string& name, AudioParameterId id) {
    Entry& entry = entries[name];
    entry.description.name = name;
    entry.description.id = id;
    return entry;
}

AudioParameterSet::Entry* AudioParameterSet::Find(const std::string& name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

const AudioParameterSet::Entry* AudioParameterSet::Find(const std::string& name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

AudioParameterSet::Entry* AudioParameterSet::FindById(AudioParameterId id) {
    for (auto& entry : entries)
        if (entry.second.description.id == id) return &entry.second;
    return nullptr;
}

void AudioParameterSet::Set(Entry& entry, float value, bool ignoreSeekSpeed) {
    entry.target = HeldToRange(entry, value);
    if (ignoreSeekSpeed || entry.description.seekSpeed <= 0.0f) entry.value = entry.target;
}

void AudioParameterSet::Seek(float realSeconds) {
    for (auto& item : entries) {
        Entry& entry = item.second;
        // At seekSpeed 0.5, 0.1 seconds take a value from 0 to 0.05 when the target is 1; min and
        // max end the last step exactly on the target.
        const float step = entry.description.seekSpeed * realSeconds;
        if (entry.value < entry.target) entry.value = std::min(entry.value + step, entry.target);
        else if (entry.value > entry.target) entry.value = std::max(entry.value - step, entry.target);
    }
}

}  // namespace engine
