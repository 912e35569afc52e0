#pragma once
// The JSON summary a headless run writes about the world it played.

#include <nlohmann/json.hpp>

#include "engine/core/FrameTime.h"

namespace canopy {

class World;

nlohmann::json BuildWorldReport(const World* world, bool gameLoaded, const engine::FrameTime& time);

}  // namespace canopy
