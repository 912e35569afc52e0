#pragma once
// The save's JSON form.

#include <memory>
#include <string>

namespace canopy {

class Snapshot;

class Serialization {
public:
    // Reads a stored snapshot text. Throws on text that is not a snapshot;
    // only the start-up reads snapshots, and it catches.
    static std::shared_ptr<Snapshot> DeserializeSnapshot(const std::string& json);
};

}  // namespace canopy
