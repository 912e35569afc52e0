/*
 * Serves one shared mesh per primitive shape, and translates between shapes and their names. A
 * shape's numeric value indexes both the name table and the mesh array, so the enum and the names
 * must keep the same order. Find goes from name to shape and then through Get.
 */
#include "engine/render/MeshLibrary.h"

#include <array>

#include "engine/render/ProceduralMeshes.h"

namespace engine {
namespace {

// The length also sets how many meshes Get builds, so a new shape needs an entry here as well as a
// case in Build.
constexpr std::array<std::string_view, 7> NAMES{"Hex", "Box", "Cylinder", "Cone", "Sphere", "Quad", "Facet"};

std::shared_ptr<const Mesh> Build(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Hex: return std::make_shared<const Mesh>(ProceduralMeshes::HexTile());
        case PrimitiveShape::Box: return std::make_shared<const Mesh>(ProceduralMeshes::Box());
        case PrimitiveShape::Cylinder: return std::make_shared<const Mesh>(ProceduralMeshes::Cylinder());
        case PrimitiveShape::Cone: return std::make_shared<const Mesh>(ProceduralMeshes::Cone());
        case PrimitiveShape::Sphere: return std::make_shared<const Mesh>(ProceduralMeshes::Sphere());
        case PrimitiveShape::Quad: return std::make_shared<const Mesh>(ProceduralMeshes::Quad());
        case PrimitiveShape::Facet: return std::make_shared<const Mesh>(ProceduralMeshes::Facet());
    }
    return std::make_shared<const Mesh>(ProceduralMeshes::Box());
}

}  // namespace

const std::shared_ptr<const Mesh>& MeshLibrary::Get(PrimitiveShape shape) {
    // The first call for any shape builds them all; the language runs this initialiser once even
    // when threads arrive together.
    static const std::array<std::shared_ptr<const Mesh>, NAMES.size()> meshes = [] {
        std::array<std::shared_ptr<const Mesh>, NAMES.size()> built;
        for (std::size_t i = 0; i < built.size(); ++i) built[i] = Build(static_cast<PrimitiveShape>(i));
        return built;
    }();
    return meshes[static_cast<std::size_t>(shape)];
}

std::shared_ptr<const Mesh> MeshLibrary::Find(std::string_view name) {
    const auto shape = ShapeFromName(name);
    return shape ? Get(*shape) : nullptr;
}

std::optional<PrimitiveShape> MeshLibrary::ShapeFromName(std::string_view name) {
    // The match is exact and case-sensitive: "Quad" is found at index 5 and gives
    // PrimitiveShape::Quad, while "quad" gives nothing.
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<PrimitiveShape>(i);
    return std::nullopt;
}

std::string_view MeshLibrary::NameOf(PrimitiveShape shape) { return NAMES[static_cast<std::size_t>(shape)]; }

}  // namespace engine
