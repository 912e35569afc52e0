#pragma once
// What a navigation query may use: meshes built for one agent type, and
// polygons whose area is in the mask (see NavAreas).

#include <cstdint>

namespace engine {

struct NavQueryFilter {
    int agentTypeId = 0;
    std::uint32_t areaMask = 0xFFFFFFFFu;
};

}  // namespace engine
