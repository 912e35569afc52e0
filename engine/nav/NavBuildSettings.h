#pragma once
// How a navigation mesh is built for one agent type: the agent's size and
// the fineness of the voxels the surface is sampled with (world units).

namespace engine {

struct NavBuildSettings {
    int agentTypeId = 0;
    float agentRadius = 0.1f;
    float agentHeight = 0.5f;
    float maxClimb = 0.2f;
    float maxSlopeDegrees = 45.0f;
    float cellSize = 0.1f;
    float cellHeight = 0.02f;
};

}  // namespace engine
