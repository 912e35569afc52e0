#include "game/core/LayerNames.h"

#include <array>
#include <utility>

namespace canopy {
namespace {

// Kept in step with the layer constants of the views (the picker's camera
// layers, the ground's floor, placed and carried decorations).
constexpr std::array<std::pair<std::string_view, int>, 6> LAYERS = {{
    {"Default", 0},
    {"CameraBounds", 8},
    {"CameraFloor", 9},
    {"Floor", 10},
    {"Decoration", 16},
    {"DecorationGhost", 17},
}};

}  // namespace

std::optional<int> LayerNames::NameToLayer(std::string_view name) {
    for (const auto& [layerName, layer] : LAYERS)
        if (layerName == name) return layer;
    return std::nullopt;
}

}  // namespace canopy
