#pragma once
// Counters keyed by a data asset (obstacles destroyed per kind, facts found
// per animal), each with a flag that tells whether it changed since the last
// check. Saved with the world; keys are saved as their guids, and a key that
// no longer resolves stays as a counter without a key that is never found.

#include <cstddef>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/Signal.h"

namespace canopy {

template <class Key>
class StatsTracker {
public:
    struct Tracker {
        Tracker() = default;
        explicit Tracker(const Key* type) : Type(type) {}

        const Key* Type = nullptr;
        int Count = 0;
        bool IsChangedSinceLastCheck = false;
    };

    // Raised by every AddAmount, also when the count stayed at its cap.
    Signal<const Key*> AmountAdded;

    // The key's counter or none; never creates one.
    const Tracker* GetTracker(const Key* key) const {
        const std::size_t index = FindIndex(key);
        return index == NONE ? nullptr : &trackers[index];
    }
    Tracker* GetTracker(const Key* key) {
        const std::size_t index = FindIndex(key);
        return index == NONE ? nullptr : &trackers[index];
    }

    int GetAmount(const Key* key) const {
        const Tracker* tracker = GetTracker(key);
        return tracker ? tracker->Count : 0;
    }

    // One more, not above max when max is 0 or more; a negative max means no
    // cap. Counts stop at the 32-bit limit.
    void AddAmount(const Key* key, int max) {
        Tracker* tracker = FindOrCreate(key, "AddAmount");
        if (!tracker) return;
        tracker->IsChangedSinceLastCheck = true;
        if (max >= 0 && tracker->Count >= max)
            tracker->Count = max;
        else if (tracker->Count < std::numeric_limits<int>::max())
            ++tracker->Count;
        AmountAdded.Dispatch(key);
    }

    // Sets the count; only when it rose, dispatches AmountAdded and sets the
    // changed flag, each if asked.
    void SetAmount(const Key* key, int amount, bool dispatchSignal, bool trackChange) {
        Tracker* tracker = FindOrCreate(key, "SetAmount");
        if (!tracker) return;
        const int old = tracker->Count;
        tracker->Count = amount;
        if (old >= amount) return;
        if (trackChange) tracker->IsChangedSinceLastCheck = true;
        if (dispatchSignal) AmountAdded.Dispatch(key);
    }

    // Clears the key's changed flag.
    void CheckChanges(const Key* key) {
        if (Tracker* tracker = GetTracker(key)) tracker->IsChangedSinceLastCheck = false;
    }

    bool IsChanged(const Key* key) const {
        const Tracker* tracker = GetTracker(key);
        return tracker && tracker->IsChangedSinceLastCheck;
    }

    bool IsAnyChanged() const {
        for (const Tracker& tracker : trackers)
            if (tracker.IsChangedSinceLastCheck) return true;
        return false;
    }

    // saved: one counter per key, in creation order
    std::vector<Tracker> trackers;

private:
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    std::size_t FindIndex(const Key* key) const {
        if (!key) return NONE;
        // The cache holds indices, checked on use: the saved list may have
        // been refilled since.
        if (const auto cached = sortedTrackers.find(key); cached != sortedTrackers.end()) {
            if (cached->second < trackers.size() && trackers[cached->second].Type == key) return cached->second;
            sortedTrackers.erase(cached);
        }
        for (std::size_t i = 0; i < trackers.size(); ++i)
            if (trackers[i].Type == key) {
                sortedTrackers[key] = i;
                return i;
            }
        return NONE;
    }

    Tracker* FindOrCreate(const Key* key, const char* operation) {
        if (!key) {
            engine::Log::Error(std::string("StatsTracker: ") + operation + " without a key");
            return nullptr;
        }
        if (Tracker* tracker = GetTracker(key)) return tracker;
        trackers.emplace_back(key);
        sortedTrackers[key] = trackers.size() - 1;
        return &trackers.back();
    }

    // lookup cache, filled lazily: key -> index into trackers
    mutable std::unordered_map<const Key*, std::size_t> sortedTrackers;
};

}  // namespace canopy
