#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {
namespace {

std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

Mesh::Mesh(std::string meshName, std::vector<Vertex> meshVertices, std::vector<std::uint32_t> meshIndices)
    : name(std::move(meshName)), id(NextMeshId()), vertices(std::move(meshVertices)), indices(std::move(meshIndices)) {
    // A dangling index would read past the vertex buffer on the GPU.
    // Drop whole triangles, so the rest keep their corners together.
    const auto count = static_cast<std::uint32_t>(vertices.size());
    std::vector<std::uint32_t> kept;
    kept.reserve(indices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count) continue;
        kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    indices = std::move(kept);
    if (vertices.empty()) return;
    boundsMin = boundsMax = vertices.front().position;
    for (const Vertex& v : vertices) {
        boundsMin = glm::min(boundsMin, v.position);
        boundsMax = glm::max(boundsMax, v.position);
    }
}

}  // namespace engine
