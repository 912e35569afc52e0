/*
 * Groups consecutive quads greedily in one pass; order is never changed, so quads split by another
 * texture stay in separate runs.
 */
#include "engine/render/QuadRuns.h"

namespace engine {
namespace {

// Clips with negative z match whatever their other components hold.
bool SameClip(const Vector4& a, const Vector4& b) { return (a.z < 0.0f && b.z < 0.0f) || a == b; }

bool Joins(const QuadRun& run, const Quad& quad) {
    if (!SameClip(run.clip, quad.clip)) return false;
    return !quad.texture || !run.texture || quad.texture == run.texture;
}

}  // namespace

void QuadRuns::Split(std::span<const Quad> quads, std::vector<QuadRun>& out) {
    out.clear();
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Quad& quad = quads[i];
        if (out.empty() || !Joins(out.back(), quad)) out.push_back({i, 0, nullptr, quad.clip});
        QuadRun& run = out.back();
        ++run.count;
        // A run takes its first texture: plain, A, plain, B gives two runs.
        if (!run.texture) run.texture = quad.texture;
    }
}

std::size_t QuadRuns::Count(std::span<const Quad> quads) {
    // Reused between calls to save allocations.
    thread_local std::vector<QuadRun> runs;
    Split(quads, runs);
    return runs.size();
}

}  // namespace engine
