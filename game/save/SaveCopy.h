#pragma once
// The whole save as one line of text to paste elsewhere (a debug aid): the
// JSON of a fresh snapshot of the world, written as the save writes it,
// encoded as standard Base64 (RFC 4648, padded).

#include <memory>
#include <string>

namespace canopy {

class World;

class SaveCopy {
public:
    static std::string Base64(const std::string& bytes);
    // Empty without a world.
    static std::string Of(const std::shared_ptr<World>& world);
};

}  // namespace canopy
