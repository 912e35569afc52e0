/*
 * Builds the hexes when the linked area's graph differs from the one last built for, then
 * recolours them each frame. LateUpdate drives both steps, so a new graph is built and coloured in
 * the same frame. The tile list holds raw pointers, while builtFor shares ownership of the graph
 * that handed out the tiles.
 */
#include "game/views/ForestGroundView.h"

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Color.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/AssetReferences.h"
#include "game/views/ForestView.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/Tile.h"

namespace canopy {
namespace {

engine::Vector4 ColorAt(std::size_t index, const char* fallback) {
    // A missing instance, a list too short for the index and text that does not parse all end at
    // the fallback.
    const AssetReferences* references = AssetReferences::Instance();
    if (references && index < references->AreaTileColors.size())
        if (auto color = engine::Color::FromHex(references->AreaTileColors[index])) return *color;
    // Dereferenced without a check, so the fallback has to be a literal that FromHex can parse.
    return *engine::Color::FromHex(fallback);
}

}  // namespace

engine::Vector4 ForestGroundView::TileColor(bool fertile, bool areaGreen) {
    // A green area overrides the tile's own state, so dry and fertile tiles then look the same.
    if (areaGreen) return ColorAt(2, "#2E7D32");
    return fertile ? ColorAt(1, "#8CC665") : ColorAt(0, "#C8A165");
}

void ForestGroundView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "material", material);
}

void ForestGroundView::Build(ForestView& forest) {
    if (engine::SceneObject* old = root.Get()) engine::SceneObject::Destroy(old);
    // The entries point at renderers below the old root, so the list is emptied together with it.
    tiles.clear();
    builtFor = forest.Forest()->Graph;
    engine::SceneObject* made = engine::SceneObject::Create("Ground", &GetSceneObject());
    root = made;
    const auto& shared = GetRuntime().Rendering().Materials().Get(material);
    for (const Tile* tile : builtFor->Tiles()) {
        const engine::Vector2 cell = tile->Position();
        engine::SceneObject* hex = engine::SceneObject::Create("Tile", made);
        hex->SetWorldPosition(forest.CellToWorldPosition(engine::Vector2Int(static_cast<int>(cell.x), static_cast<int>(cell.y))));
        hex->localScale = engine::Vector3(0.97f, 1.0f, 0.97f);
        auto* renderer = hex->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Hex);
        renderer->SetSharedMaterial(shared);
        hex->SetLayer(FLOOR_LAYER);
        // The size is divided by the hex's scale to cancel it: 1 / 0.97 in local units, times
        // 0.97, is a full width of 1.
        auto* floor = hex->AddComponent<engine::BoxCollider>();
        // The hex's flat top at the tile's height, meeting its neighbours
        // across the gaps the shrunk hexes leave.
        floor->size = engine::Vector3(1.0f, engine::ProceduralMeshes::HEX_TILE_THICKNESS, engine::ProceduralMeshes::HEX_ROW_SPACING) /
                      hex->localScale;
        // Half the thickness below the origin, which puts the top face of the box at local height
        // 0.
        floor->center = engine::Vector3(0.0f, -engine::ProceduralMeshes::HEX_TILE_THICKNESS / 2.0f, 0.0f);
        tiles.push_back({tile, renderer});
    }
}

void ForestGroundView::LateUpdate() {
    ForestView* forest = GetComponent<ForestView>();
    if (!forest || !forest->Forest() || !forest->Forest()->Graph) return;
    // Compares graph pointers, and builtFor starts out null, so the first linked graph is built
    // here too.
    if (forest->Forest()->Graph != builtFor) Build(*forest);
    const bool green = forest->Forest()->IsGreen();
    // Looked up once per frame, because each lookup may parse hex text; the loop only picks
    // between the two.
    const engine::Vector4 dry = TileColor(false, green);
    const engine::Vector4 fertile = TileColor(true, green);
    for (const TileRenderer& entry : tiles) entry.renderer->color = entry.tile->IsFertile ? fertile : dry;
}

}  // namespace canopy
