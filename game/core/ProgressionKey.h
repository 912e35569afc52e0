#pragma once
// One story, tutorial or unlock flag: a guid text. The empty key stands for
// "no key" and counts as held wherever a key is required.

#include <functional>
#include <string>

namespace canopy {

class ProgressionKey {
public:
    ProgressionKey() = default;
    explicit ProgressionKey(std::string keyGuid) : guid(std::move(keyGuid)) {}

    bool IsEmpty() const { return guid.empty(); }
    const std::string& Guid() const { return guid; }

    // A present key never equals the empty key.
    friend bool operator==(const ProgressionKey& a, const ProgressionKey& b) {
        return !a.IsEmpty() && !b.IsEmpty() && a.guid == b.guid;
    }

    // Prefixes of keys derived from an asset's guid; they are part of saved games.
    static constexpr const char* JOB_DONE_PREFIX = "Job done: ";
    static constexpr const char* JOB_VISITED_PREFIX = "Job visited: ";
    static constexpr const char* FRUIT_GROWN_PREFIX = "GrowFruit grown:";
    static constexpr const char* TREE_PLANTED_PREFIX = "TreeType planted:";
    static constexpr const char* CONVERTER_VISITED_PREFIX = "ResourceConverter visited: ";

private:
    std::string guid;
};

}  // namespace canopy

template <>
struct std::hash<canopy::ProgressionKey> {
    std::size_t operator()(const canopy::ProgressionKey& key) const noexcept {
        return key.IsEmpty() ? 0 : std::hash<std::string>{}(key.Guid());
    }
};
