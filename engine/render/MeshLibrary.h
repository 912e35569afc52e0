#pragma once
// The shared procedural meshes, built once on first use and kept for the
// life of the program, so every renderer of a shape draws the same mesh and
// backends upload each shape once.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveShape { Hex, Box, Cylinder, Cone, Sphere, Quad, Facet };

class MeshLibrary {
public:
    static const std::shared_ptr<const Mesh>& Get(PrimitiveShape shape);
    // By the shape's name as content writes it ("Hex", "Box", ...); null when unknown.
    static std::shared_ptr<const Mesh> Find(std::string_view name);

    static std::optional<PrimitiveShape> ShapeFromName(std::string_view name);
    static std::string_view NameOf(PrimitiveShape shape);
};

}  // namespace engine
