#pragma once
// The simple shapes the world is drawn from, built in code. Each fits the
// unit cube around the origin (sizes come from the object's scale), except
// the hex tile, whose top face lies at y = 0 so that what stands on a tile
// stands at the tile's height.
//
// Use MeshLibrary for the shared copies; these build new meshes each call.

#include "engine/render/Mesh.h"

namespace engine {

struct ProceduralMeshes {
    // A hex prism for a cell of HexGrid with cell size (1, sqrt(3)/2): the
    // grid's odd rows shift half a cell along x, so its cells are
    // pointy-topped along z, flat sides facing +x and -x, 1 across the flats
    // and 2/sqrt(3) from point to point. Scaling x by cellSize.x and z by
    // cellSize.y / (sqrt(3)/2) fits other cell sizes. The sides reach down
    // to -HEX_TILE_THICKNESS and are a little darker (vertex colour) so
    // neighbouring tiles read apart; there is no bottom face.
    static constexpr float HEX_TILE_THICKNESS = 0.2f;
    static constexpr float HEX_ROW_SPACING = 0.8660254f;
    static Mesh HexTile();

    // Unit cube, centred.
    static Mesh Box();
    // Radius 0.5, height 1 along y, centred.
    static Mesh Cylinder(int segments = 24);
    // Base of radius 0.5 at y = -0.5, apex at y = 0.5.
    static Mesh Cone(int segments = 24);
    // Radius 0.5, centred.
    static Mesh Sphere(int segments = 24, int rings = 16);
    // A lumpy, flat-shaded icosahedron stretched to fill the unit cube: a
    // faceted rock, or a low-poly crown, whose faces catch the light apart.
    static Mesh Facet();
    // 1 by 1 in the x-y plane, facing -z (towards a camera looking along +z).
    static Mesh Quad();
};

}  // namespace engine
