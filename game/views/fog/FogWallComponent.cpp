/*
 * Builds the look of one fog tile from its neighbours. Rebuild casts a ray along each of four
 * sides and shows either walls on the open sides with corners between them, or one diagonal wall.
 * A change reaches other tiles through NotifyNeighbours, which marks them with SetDirty;
 * LateUpdate turns that mark into isDirty, and the following Update does the rebuild. Refresh
 * skips the wait.
 */
#include "game/views/fog/FogWallComponent.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {
namespace {

constexpr float RIGHT_ANGLE = 90.0f;
constexpr float HALF_TURN = 180.0f;

void SetActive(const engine::Handle<engine::SceneObject>& handle, bool active) {
    if (engine::SceneObject* object = handle.Get()) object->SetActive(active);
}

bool ActiveInHierarchy(const engine::Handle<engine::SceneObject>& handle) {
    const engine::SceneObject* object = handle.Get();
    return object && object->ActiveInHierarchy();
}

}  // namespace

void FogWallComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "fogLayerMask", fogLayerMask);
    const std::pair<const char*, engine::Handle<engine::SceneObject>*> walls[] = {
        {"leftWall", &leftWall},         {"rightWall", &rightWall},           {"topWall", &topWall},
        {"bottomWall", &bottomWall},     {"leftTopWall", &leftTopWall},       {"leftBottomWall", &leftBottomWall},
        {"rightTopWall", &rightTopWall}, {"rightBottomWall", &rightBottomWall}, {"diagonalWall", &diagonalWall},
        {"middleFog", &middleFog}};
    for (const auto& [field, slot] : walls) context.ReferenceObject(fields, field, *slot);
}

void FogWallComponent::Awake() {
    engine::SceneObject& tile = GetSceneObject();
    engine::Vector3 position = tile.WorldPosition();
    // Tiles share one height so that the level side rays of one can meet the colliders of the
    // next.
    position.y = Y_POSITION;
    tile.SetWorldPosition(position);
}

void FogWallComponent::Update() {
    if (isDirty) Refresh();
}

void FogWallComponent::LateUpdate() {
    if (!dirtyAtFrameEnd) return;
    dirtyAtFrameEnd = false;
    isDirty = true;
}

void FogWallComponent::Refresh() {
    Rebuild();
    isDirty = false;
    // The ignored tile counts for one rebuild only; a later one sees whatever is there.
    ignoringComponent = nullptr;
}

// The rebuild waits for the Update after the next LateUpdate. When several calls come before it,
// the last ignored tile replaces the earlier ones.
void FogWallComponent::SetDirty(FogWallComponent* ignoring) {
    dirtyAtFrameEnd = true;
    ignoringComponent = engine::Handle<FogWallComponent>(ignoring);
}

std::optional<engine::Hit> FogWallComponent::HitAlong(const engine::Vector3& direction,
                                                   const FogWallComponent* ignoring) const {
    const engine::Ray ray{GetSceneObject().WorldPosition(), direction};
    const engine::SceneObject* ignored = ignoring ? &ignoring->GetSceneObject() : nullptr;
    // Whatever the layer mask lets through counts as a neighbour here, with or without a
    // FogWallComponent; NotifyNeighbour is stricter and needs the component.
    for (const engine::Hit& hit : GetRuntime().Physics().RaycastAll(ray, SIZE, fogLayerMask))
        if (hit.collider && &hit.collider->GetSceneObject() != ignored) return hit;
    return std::nullopt;
}

FogWallComponent* FogWallComponent::NotifyNeighbour(const engine::Vector3& direction, FogWallComponent* ignoring) {
    const std::optional<engine::Hit> hit = HitAlong(direction, nullptr);
    FogWallComponent* neighbour = hit ? hit->collider->GetSceneObject().GetComponent<FogWallComponent>() : nullptr;
    if (neighbour) neighbour->SetDirty(ignoring);
    return neighbour;
}

void FogWallComponent::NotifyNeighbours() {
    const engine::Vector3 directions[] = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f}, {-1.0f, 0.0f, 0.0f}};
    for (const engine::Vector3& direction : directions) NotifyNeighbour(direction, this);
}

std::array<FogWallComponent::FogMap, 4> FogWallComponent::Sides() const {
    std::array<FogMap, 4> sides{{{{-1.0f, 0.0f, 0.0f}, leftWall, false},
                                 {{1.0f, 0.0f, 0.0f}, rightWall, false},
                                 {{0.0f, 0.0f, 1.0f}, topWall, false},
                                 {{0.0f, 0.0f, -1.0f}, bottomWall, false}}};
    for (FogMap& side : sides) side.HasHit = HitAlong(side.Direction, ignoringComponent.Get()).has_value();
    return sides;
}

void FogWallComponent::Rebuild() {
    const std::array<FogMap, 4> sides = Sides();
    std::vector<const FogMap*> hits;
    for (const FogMap& side : sides)
        if (side.HasHit) hits.push_back(&side);
    // The directions are unit axes, so the dot product is 0 for a perpendicular pair and -1 for
    // left with right or top with bottom; -0.5 splits the two. An opposite pair gets plain side
    // walls, as does any other number of neighbours.
    const bool perpendicular = hits.size() == 2 && glm::dot(hits[0]->Direction, hits[1]->Direction) > -0.5f;
    if (perpendicular)
        ShowDiagonal(sides);
    else
        ShowSides(sides);
    // Has to come after the walls are set, because it reads their active state. After ShowDiagonal
    // the side walls are off, so no corner shows.
    ShowCorners();
}

void FogWallComponent::ShowDiagonal(const std::array<FogMap, 4>& sides) {
    isShowingCorner = true;
    for (const FogMap& side : sides) SetActive(side.Gameobject, false);
    SetActive(middleFog, false);
    SetActive(diagonalWall, true);
    const bool forward = sides[2].HasHit;
    // Forward pairs with right, back with left, for the quarter turn.
    const bool turned = forward ? sides[1].HasHit : sides[0].HasHit;
    // The flags count as 0 or 1: bottom and right give 0 degrees, bottom and left 90, top and left
    // 180, top and right 270. The indices rely on the order set in Sides.
    rotationEuler = engine::Vector3(0.0f, HALF_TURN * forward + RIGHT_ANGLE * turned, 0.0f);
    if (engine::SceneObject* wall = diagonalWall.Get()) wall->localRotation = glm::quat(glm::radians(rotationEuler));
}

void FogWallComponent::ShowSides(const std::array<FogMap, 4>& sides) {
    rotationEuler = engine::Vector3(0.0f);
    isShowingCorner = false;
    SetActive(diagonalWall, false);
    SetActive(middleFog, true);
    for (const FogMap& side : sides) SetActive(side.Gameobject, !side.HasHit);
}

// On an active tile with a neighbour only on the left, the right, top and bottom walls are on, so
// the two right corners show and the two left ones do not.
void FogWallComponent::ShowCorners() const {
    SetActive(leftTopWall, ActiveInHierarchy(leftWall) && ActiveInHierarchy(topWall));
    SetActive(leftBottomWall, ActiveInHierarchy(leftWall) && ActiveInHierarchy(bottomWall));
    SetActive(rightTopWall, ActiveInHierarchy(rightWall) && ActiveInHierarchy(topWall));
    SetActive(rightBottomWall, ActiveInHierarchy(rightWall) && ActiveInHierarchy(bottomWall));
}

}  // namespace canopy
