/*
 * Shows the game's areas with simple shapes built from their forest models. LateUpdate drives it:
 * it waits for the game, builds again when an area's graph has been replaced, then copies the
 * current tile state into colours and markers. Build throws away the earlier shapes, makes new
 * ones for each area or a bare field when there is none, and aims a camera. The list of built
 * objects serves the clearing, and the list of areas ties each tile to its shapes for Refresh.
 */
#include "app/PlaceholderWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameInitializer.h"
#include "game/views/ForestView.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/Tile.h"

namespace canopy::app {
namespace {

using engine::Color;
using engine::PrimitiveShape;
using engine::Vector3;
using engine::Vector4;

// The results are dereferenced unchecked while the program starts, so each text here must remain a
// valid hex colour.
const Vector4 DRY = *Color::FromHex("#C8A165");
const Vector4 FERTILE = *Color::FromHex("#7CC35B");
const Vector4 GREEN_AREA = *Color::FromHex("#2F7D3A");
const Vector4 WATER = *Color::FromHex("#2A9D8F");
const Vector4 STONE = *Color::FromHex("#8C8378");
const Vector4 TREE = *Color::FromHex("#2E6B30");

constexpr float TILE_INSET = 0.95f;

// The area scenes lie along +x (about 18 units apart) with rows along +z.
const Vector3 AREA1_MIN(0.0f, 0.0f, 0.0f);
// Only the bare field uses these bounds; they put the camera's centre at (6.75, 0, 5.65).
const Vector3 AREA1_MAX(13.5f, 0.0f, 11.3f);

}  // namespace

PlaceholderWorld* PlaceholderWorld::Create(engine::Runtime& runtime) {
    engine::Scene& scene = runtime.Scenes().CreateScene("StandInWorld");
    engine::SceneObject* root = engine::SceneObject::CreateIn(scene, "StandInWorld");
    return root->AddComponent<PlaceholderWorld>();
}

// Shapes become children of this component's object, yet BuildArea passes world positions as local
// ones. That works while the root stays at the origin, unturned and unscaled. Each shape goes into
// built, or ClearBuilt would leave it behind.
engine::MeshRenderer* PlaceholderWorld::AddShape(const char* name, PrimitiveShape shape, const Vector3& position,
                                                 const Vector3& scale, const Vector4& color) {
    engine::SceneObject* object = engine::SceneObject::Create(name, &GetSceneObject());
    object->localPosition = position;
    object->localScale = scale;
    built.emplace_back(object);
    auto* renderer = object->AddComponent<engine::MeshRenderer>(shape);
    renderer->color = color;
    return renderer;
}

// A handle may be empty when its object has already gone. The areas are dropped as well, since
// their views refer to the destroyed shapes.
void PlaceholderWorld::ClearBuilt() {
    for (auto& object : built)
        if (object) engine::SceneObject::Destroy(object.Get());
    built.clear();
    areas.clear();
}

void PlaceholderWorld::LateUpdate() {
    // Wait for the game to set up its areas, but not for ever: a game that
    // fails to load still shows something.
    const bool loaded = GameInitializer::IsGameLoaded();
    if (!loaded && GetRuntime().Time().RealtimeSinceStartup() < 2.0) return;
    // Two cases need a build at once: the first time, and once more when the game finishes loading
    // after a build made without it. If two seconds pass unloaded, a first build is shown; when
    // loading ends, builtWithGame is still false and the real areas replace it.
    bool stale = !hasBuilt || (loaded && !builtWithGame);
    // The graph held in the area keeps the old one alive, so a new graph cannot reuse its address
    // and the comparison is reliable.
    for (const AreaView& area : areas)
        if (!area.forest || !area.forest->Forest() || area.forest->Forest()->Graph != area.graph) stale = true;
    if (stale) {
        Build();
        builtWithGame = loaded;
    }
    // Also runs right after Build, which gives every tile a marker; this hides those on empty
    // tiles in the same frame.
    Refresh();
}

void PlaceholderWorld::Build() {
    ClearBuilt();
    // Set even when no area is found, otherwise the shapes would be built anew every frame.
    hasBuilt = true;
    Vector3 boundsMin(0.0f), boundsMax(0.0f);
    bool any = false;
    for (ForestView* forest : GetRuntime().FindObjectsOfType<ForestView>()) {
        const bool first = !any;
        Vector3 areaMin(0.0f), areaMax(0.0f);
        BuildArea(*forest, areaMin, areaMax, any);
        // True only for the first area that had tiles. Later areas are built too but do not widen
        // the bounds, so the camera frames that one area.
        if (first && any) {
            boundsMin = areaMin;
            boundsMax = areaMax;
        }
    }
    if (!any) {
        BuildBareField();
        boundsMin = AREA1_MIN;
        boundsMax = AREA1_MAX;
    }
    // Water under every area.
    AddShape("Water", PrimitiveShape::Box, Vector3(38.0f, -0.35f, 7.0f),
             Vector3(120.0f, 0.2f, 60.0f), WATER);
    PlaceCamera(boundsMin, boundsMax);
}

void PlaceholderWorld::BuildArea(ForestView& forest, Vector3& boundsMin, Vector3& boundsMax, bool& any) {
    const Forest* model = forest.Forest();
    if (!model || !model->Graph) return;
    AreaView area;
    area.forest = engine::Handle<ForestView>(&forest);
    area.graph = model->Graph;
    // Hex rows of unit size lie HEX_ROW_SPACING apart, so the cell's depth is divided by it: a
    // cellSize.y equal to that spacing gives a scale of 1 before the inset.
    const engine::Vector2 cellSize = forest.Grid().cellSize;
    // A little smaller than the cell: a thin groove shows each tile apart.
    const Vector3 tileScale =
        Vector3(cellSize.x, 1.0f, cellSize.y / engine::ProceduralMeshes::HEX_ROW_SPACING) * Vector3(TILE_INSET, 1.0f, TILE_INSET);
    bool first = true;
    for (const Tile* tile : area.graph->Tiles()) {
        const engine::Vector2Int cell(static_cast<int>(tile->Position().x), static_cast<int>(tile->Position().y));
        const Vector3 position = forest.CellToWorldPosition(cell);
        // The first tile seeds both bounds. Starting from zero would pull the box to the origin:
        // tiles from x = 18 to 30 would give 0 to 30.
        if (first) boundsMin = boundsMax = position;
        boundsMin = glm::min(boundsMin, position);
        boundsMax = glm::max(boundsMax, position);
        first = false;
        TileView view;
        view.tile = tile;
        // Colour, marker shape and marker size are only starting values; Refresh sets them from
        // the tile.
        view.ground = AddShape("Tile", PrimitiveShape::Hex, position, tileScale, DRY);
        view.marker = AddShape("Marker", PrimitiveShape::Sphere, position, Vector3(0.45f), STONE);
        area.tiles.push_back(view);
    }
    // An empty graph leaves any as it was, so the bare field can still appear. The area is kept
    // even so, and LateUpdate notices when its graph is replaced.
    if (!first) any = true;
    areas.push_back(std::move(area));
}

void PlaceholderWorld::BuildBareField() {
    // No area model to read: a plain dry field where Area1 lies.
    for (int row = 0; row < 13; ++row)
        for (int column = 0; column < 13; ++column) {
            // Odd rows move half a cell to the side so the hexes interlock: row 1 starts at x =
            // 0.5, row 2 at 0 again. These tiles are not entered in areas, so Refresh leaves them
            // dry.
            const Vector3 position((static_cast<float>(column) + (row % 2 ? 0.5f : 0.0f)), 0.0f,
                                   static_cast<float>(row) * engine::ProceduralMeshes::HEX_ROW_SPACING);
            AddShape("Tile", PrimitiveShape::Hex, position, Vector3(TILE_INSET, 1.0f, TILE_INSET), DRY);
        }
}

void PlaceholderWorld::Refresh() {
    for (AreaView& area : areas) {
        const Forest* model = area.forest ? area.forest->Forest() : nullptr;
        const bool green = model && model->IsGreen();
        for (TileView& view : area.tiles) {
            // The area's state comes before the tile's: a fertile tile in a green area shows the
            // deep green.
            if (view.ground) view.ground->color = green ? GREEN_AREA : view.tile->IsFertile ? FERTILE : DRY;
            engine::MeshRenderer* marker = view.marker.Get();
            if (!marker) continue;
            engine::SceneObject& object = marker->GetSceneObject();
            const bool tree = view.tile->HasPlantedTree;
            // A tile with both a tree and an obstacle shows the tree, as the choices below test
            // tree first.
            const bool show = tree || view.tile->IsOccupied;
            if (object.ActiveSelf() != show) object.SetActive(show);
            if (!show) continue;
            marker->SetMesh(tree ? PrimitiveShape::Cone : PrimitiveShape::Sphere);
            marker->color = tree ? TREE : STONE;
            // Measured from the ground hex, because the lift below is applied anew every frame and
            // must not add up.
            const Vector3 ground = view.ground ? view.ground->GetSceneObject().localPosition : object.localPosition;
            object.localScale = tree ? Vector3(0.55f, 1.1f, 0.55f) : Vector3(0.5f, 0.32f, 0.5f);
            // Needs the scale set just above: the marker is raised by half its height scale, 0.55
            // for a tree and 0.16 for a stone.
            object.localPosition = ground + Vector3(0.0f, object.localScale.y * 0.5f, 0.0f);
        }
    }
}

void PlaceholderWorld::PlaceCamera(const Vector3& boundsMin, const Vector3& boundsMax) {
    engine::SceneObject* object = engine::SceneObject::Create("StandInCamera", &GetSceneObject());
    // Listed with the shapes, so the next Build replaces the camera instead of adding a second
    // one.
    built.emplace_back(object);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    // Looking down at 55 degrees, far enough back for the area's width to fit
    // the portrait screen.
    const float pitch = 55.0f;
    const Vector3 centre = (boundsMin + boundsMax) * 0.5f;
    // The bounds join tile centres, so one unit is added for the outer halves of the tiles. The
    // bare field gives 13.5 / 2 + 1 = 7.75, and 6.65 for the depth.
    const float halfWidth = (boundsMax.x - boundsMin.x) * 0.5f + 1.0f;
    const float halfDepth = (boundsMax.z - boundsMin.z) * 0.5f + 1.0f;
    const float halfFov = glm::radians(camera->fieldOfView) * 0.5f;
    // The field of view is vertical; the horizontal one follows from the screen's shape. At an
    // aspect of 0.5, tan(25 degrees) = 0.466 becomes 0.233.
    const float halfFovX = std::atan(std::tan(halfFov) * camera->Aspect());
    // The larger distance fits both directions. For the bare field at that aspect, 7.75 / 0.233 is
    // about 33 and 6.65 / 0.466 about 14, so the width decides.
    const float distance = std::max(halfWidth / std::tan(halfFovX), halfDepth / std::tan(halfFov));
    object->localRotation = glm::angleAxis(glm::radians(pitch), Vector3(1.0f, 0.0f, 0.0f));
    // The rotation must be set before this line, since Forward depends on it. Stepping back along
    // the view direction keeps the centre in the middle of the picture.
    object->localPosition = centre - camera->Forward() * distance;
}

}  // namespace canopy::app
