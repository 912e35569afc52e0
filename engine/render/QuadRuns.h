#pragma once
// How the 2D path's quads go to a backend in as few draws as order allows:
// consecutive quads sharing a texture and a clip rect make one run. A plain
// quad (no texture) joins the run it falls in, whatever its texture, as the
// backend draws it untextured within the run. Both backends split the same
// way, so the null renderer's count is what a GL frame costs.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct QuadRun {
    std::size_t first = 0;
    std::size_t count = 0;
    // Null when every quad of the run is plain.
    const Texture* texture = nullptr;
    Vector4 clip{0.0f, 0.0f, -1.0f, -1.0f};
};

class QuadRuns {
public:
    // Replaces out with the runs of quads, in order.
    static void Split(std::span<const Quad> quads, std::vector<QuadRun>& out);
    static std::size_t Count(std::span<const Quad> quads);
};

}  // namespace engine
