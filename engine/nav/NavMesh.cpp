/*
 * Builds a navigation mesh with Recast and answers queries on it with Detour. Build runs a chain
 * of stages, each fed by the one before: triangle soup, voxels, polygons, then the packed data
 * that Detour's mesh takes over. Queries that take a filter refuse one for another agent type,
 * translate its area mask, snap points to polygons and only then ask Detour. The query object
 * keeps search state of its own, so one NavMesh serves one thread at a time although its queries
 * are const.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavAreas.h"

namespace engine {
namespace {

// Bounds the polygons of a path and its corners alike. A longer way is cut at its far end, so
// FindPath then returns only its first part.
constexpr int MAX_PATH_POLYS = 256;
constexpr int MAX_QUERY_NODES = 2048;
// Detour stores at most six corners a polygon, and dtCreateNavMeshData fails above that.
constexpr int MAX_VERTS_PER_POLY = 6;
// How far above and below a point a path's ends are looked for.
constexpr float PATH_END_REACH = 0.5f;

// Lets unique_ptr release Recast's objects with their own free functions, so an early return from
// a failed stage leaks nothing.
template <class T, void (*Free)(T*)> struct Freer {
    void operator()(T* value) const { Free(value); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The triangles Recast rasterises: areas kept as index + 1, since 0 is its
// "not walkable"; triangles of areas without a flag are left out.
struct Soup {
    std::vector<float> vertices;
    std::vector<int> indices;
    std::vector<unsigned char> areas;
};

Soup SoupOf(const NavGeometry& geometry) {
    Soup soup;
    for (const NavGeometry::Triangle& triangle : geometry.triangles) {
        if (!NavAreas::FlagOf(triangle.area)) continue;
        for (const Vector3& corner : triangle.corners) {
            soup.indices.push_back(static_cast<int>(soup.vertices.size() / 3));
            soup.vertices.insert(soup.vertices.end(), {corner.x, corner.y, corner.z});
        }
        soup.areas.push_back(static_cast<unsigned char>(triangle.area + 1));
    }
    return soup;
}

// Turns world sizes into whole cells, rounding against the agent: height and radius up, climb
// down. The default settings give 0.5 / 0.02 = 25 cells of height, 0.2 / 0.02 = 10 of climb and
// 0.1 / 0.1 = 1 of radius. Build first makes sure that the cell sizes are above 0 and the soup is
// not empty.
rcConfig ConfigOf(const NavBuildSettings& settings, const Soup& soup) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlopeDegrees;
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 4;
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = MAX_VERTS_PER_POLY;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(soup.vertices.data(), static_cast<int>(soup.vertices.size() / 3), config.bmin, config.bmax);
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Null when any stage fails. The solid field is only a step on the way and is freed on return in
// either case.
CompactHeightfield Voxelise(rcContext& context, const rcConfig& config, const Soup& soup) {
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs, config.ch))
        return nullptr;
    if (!rcRasterizeTriangles(&context, soup.vertices.data(), static_cast<int>(soup.vertices.size() / 3), soup.indices.data(),
                              soup.areas.data(), static_cast<int>(soup.areas.size()), *solid, config.walkableClimb))
        return nullptr;
    // The filters change which solid spans count as walkable, so they must run before the compact
    // field is built from those spans.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        return nullptr;
    // Shrinks the walkable area by the agent's radius, so that queries can treat the agent as a
    // point. It must come before the regions, which are cut from what is left; rcBuildRegions also
    // needs the distance field.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return nullptr;
    if (!rcBuildDistanceField(&context, *compact)) return nullptr;
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) return nullptr;
    return compact;
}

struct Polygons {
    PolyMesh mesh;
    PolyMeshDetail detail;
};

Polygons PolygonsOf(rcContext& context, const rcConfig& config, rcCompactHeightfield& compact) {
    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) return {};
    Polygons polygons{PolyMesh(rcAllocPolyMesh()), PolyMeshDetail(rcAllocPolyMeshDetail())};
    if (!polygons.mesh || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons.mesh)) return {};
    if (!polygons.detail ||
        !rcBuildPolyMeshDetail(&context, *polygons.mesh, compact, config.detailSampleDist, config.detailSampleMaxError, *polygons.detail))
        return {};
    // Back from Recast's area + 1 to ours, each area's flag for the queries.
    rcPolyMesh& mesh = *polygons.mesh;
    for (int i = 0; i < mesh.npolys; ++i) {
        // Area 3 arrives as 4, goes back to 3 and gets flag 8. A polygon with flag 0 would match
        // no filter.
        const int area = mesh.areas[i] - 1;
        mesh.areas[i] = static_cast<unsigned char>(area);
        mesh.flags[i] = NavAreas::FlagOf(area).value_or(0);
    }
    return polygons;
}

// Passes pointers, not copies, so the polygons must outlive the use of the params. Vertices stay
// in cells, but the agent's sizes are in world units here, unlike in rcConfig.
dtNavMeshCreateParams ParamsOf(const Polygons& polygons, const NavBuildSettings& settings) {
    const rcPolyMesh& mesh = *polygons.mesh;
    const rcPolyMeshDetail& detail = *polygons.detail;
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = mesh.cs;
    params.ch = mesh.ch;
    params.buildBvTree = true;
    return params;
}

Vector3 ToVector(const float* v) { return Vector3(v[0], v[1], v[2]); }

}  // namespace

struct NavMesh::Detour {
    // The query refers to the mesh, so it goes first. Both calls accept null, which Build relies
    // on when it gives up halfway.
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    // A polygon passes when its flags share a bit with the mask. No costs are set, so all areas
    // cost the same to cross.
    dtQueryFilter FilterOf(const NavQueryFilter& filter) const {
        dtQueryFilter detourFilter;
        detourFilter.setIncludeFlags(NavAreas::FlagsOfMask(filter.areaMask));
        detourFilter.setExcludeFlags(0);
        return detourFilter;
    }

    // Gives 0 both for a failed call and for an empty box, and `nearest` must then not be read.
    // The reach is half the box's size on each axis.
    dtPolyRef Nearest(const Vector3& point, const Vector3& reach, const dtQueryFilter& filter, float* nearest) const {
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(&point.x, &reach.x, &filter, &ref, nearest))) return 0;
        return ref;
    }

    // Takes the plane of the polygon's first three corners, not the finer detail surface. Turning
    // the normal up makes the winding irrelevant. The ref is not checked, so it must come from a
    // successful Nearest.
    Vector3 NormalOf(dtPolyRef ref) const {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
        const Vector3 a = ToVector(&tile->verts[poly->verts[0] * 3]);
        const Vector3 b = ToVector(&tile->verts[poly->verts[1] * 3]);
        const Vector3 c = ToVector(&tile->verts[poly->verts[2] * 3]);
        Vector3 normal = glm::cross(b - a, c - a);
        if (normal.y < 0.0f) normal = -normal;
        const float length = glm::length(normal);
        return length > 0.0f ? normal / length : Vector3(0.0f, 1.0f, 0.0f);
    }

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
};

std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry, const NavBuildSettings& settings) {
    const Soup soup = SoupOf(geometry);
    if (soup.areas.empty() || settings.cellSize <= 0.0f || settings.cellHeight <= 0.0f) {
        Log::Warning("Navigation: nothing to walk on for agent type " + std::to_string(settings.agentTypeId));
        return nullptr;
    }
    rcContext context(false);
    const rcConfig config = ConfigOf(settings, soup);
    CompactHeightfield compact = Voxelise(context, config, soup);
    Polygons polygons = compact ? PolygonsOf(context, config, *compact) : Polygons{};
    // Recast can succeed and still leave no polygon, for instance when the ground is narrower than
    // twice the agent's radius and erosion removes it all.
    if (!polygons.mesh || polygons.mesh->npolys == 0) {
        Log::Warning("Navigation: the walkable surface is too small for agent type " + std::to_string(settings.agentTypeId));
        return nullptr;
    }
    dtNavMeshCreateParams params = ParamsOf(polygons, settings);
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::Error("Navigation: the mesh's polygons could not be stored");
        return nullptr;
    }
    auto detour = std::make_unique<Detour>();
    detour->mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; until then it is ours to
    // free.
    if (!detour->mesh || dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Log::Error("Navigation: the mesh could not be set up");
        return nullptr;
    }
    detour->query = dtAllocNavMeshQuery();
    if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh, MAX_QUERY_NODES))) {
        Log::Error("Navigation: the mesh's queries could not be set up");
        return nullptr;
    }
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(detour), settings));
}

NavMesh::NavMesh(std::unique_ptr<Detour> detour, const NavBuildSettings& settings) : detour(std::move(detour)), settings(settings) {}

NavMesh::~NavMesh() = default;

int NavMesh::PolygonCount() const {
    const dtNavMesh& mesh = *detour->mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
    return count;
}

std::optional<NavHit> NavMesh::SamplePosition(const Vector3& point, float maxDistance, const NavQueryFilter& filter) const {
    // Written as a negated test so that a NaN distance is refused too.
    if (!Accepts(filter) || !(maxDistance >= 0.0f)) return std::nullopt;
    const dtQueryFilter detourFilter = detour->FilterOf(filter);
    float nearest[3];
    const dtPolyRef ref = detour->Nearest(point, Vector3(maxDistance), detourFilter, nearest);
    if (!ref) return std::nullopt;
    NavHit hit{ToVector(nearest), detour->NormalOf(ref), glm::distance(ToVector(nearest), point)};
    // The search covers a box, whose corners lie farther off than its sides: with maxDistance 1, a
    // point 0.9 away on both x and z is found at about 1.27 and dropped here.
    if (hit.distance > maxDistance) return std::nullopt;
    return hit;
}

std::vector<Vector3> NavMesh::FindPath(const Vector3& from, const Vector3& to, const NavQueryFilter& filter) const {
    if (!Accepts(filter)) return {};
    const dtQueryFilter detourFilter = detour->FilterOf(filter);
    const Vector3 reach(PATH_END_REACH, settings.agentHeight, PATH_END_REACH);
    float start[3], end[3];
    const dtPolyRef startRef = detour->Nearest(from, reach, detourFilter, start);
    dtPolyRef endRef = detour->Nearest(to, reach, detourFilter, end);
    // A goal off the mesh: walk towards the mesh point nearest to it.
    const float away = glm::distance(from, to);
    // Only the goal gets this wider look. Its box reaches back as far as `from`: a goal 8 units
    // away is searched for 8 units around instead of 0.5.
    if (!endRef && away > PATH_END_REACH) endRef = detour->Nearest(to, Vector3(away, away, away), detourFilter, end);
    if (!startRef || !endRef) return {};
    dtPolyRef path[MAX_PATH_POLYS];
    int polys = 0;
    if (dtStatusFailed(detour->query->findPath(startRef, endRef, start, end, &detourFilter, path, &polys, MAX_PATH_POLYS)) || polys == 0)
        return {};
    // A partial path ends at the reachable point nearest to the goal.
    float goal[3];
    if (dtStatusFailed(detour->query->closestPointOnPoly(path[polys - 1], end, goal, nullptr))) return {};
    float corners[MAX_PATH_POLYS * 3];
    int count = 0;
    if (dtStatusFailed(detour->query->findStraightPath(start, goal, path, polys, corners, nullptr, nullptr, &count, MAX_PATH_POLYS)))
        return {};
    std::vector<Vector3> result;
    // Corner 0 is the start itself and is left out, so a path of that one corner gives an empty
    // list.
    for (int i = 1; i < count; ++i) result.push_back(ToVector(&corners[i * 3]));
    return result;
}

std::optional<Vector3> NavMesh::MoveAlongSurface(const Vector3& from, const Vector3& to, const NavQueryFilter& filter) const {
    if (!Accepts(filter)) return std::nullopt;
    const dtQueryFilter detourFilter = detour->FilterOf(filter);
    float start[3];
    const dtPolyRef startRef = detour->Nearest(from, Vector3(PATH_END_REACH, settings.agentHeight, PATH_END_REACH), detourFilter, start);
    if (!startRef) return std::nullopt;
    float result[3];
    dtPolyRef visited[16];
    int visitedCount = 0;
    if (dtStatusFailed(detour->query->moveAlongSurface(startRef, start, &to.x, &detourFilter, result, visited, &visitedCount, 16)) ||
        visitedCount == 0)
        return std::nullopt;
    // moveAlongSurface does not put its result at ground height, so the height is read from the
    // last visited polygon, where the walk ended. If that fails, the height from the move stays.
    float height = result[1];
    detour->query->getPolyHeight(visited[visitedCount - 1], result, &height);
    result[1] = height;
    return ToVector(result);
}

}  // namespace engine
