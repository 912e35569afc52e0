#pragma once
// The names of the engine layers the game puts objects on, for code that
// asks for a layer by name.

#include <optional>
#include <string_view>

namespace canopy {

class LayerNames {
public:
    // The layer of that name (exact spelling), or none.
    static std::optional<int> NameToLayer(std::string_view name);
};

}  // namespace canopy
