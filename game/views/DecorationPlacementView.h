#pragma once
// The placement ghost: carries a decoration's view over the ground under
// the finger, shows a cube over its footprint (white where the decoration
// may stand, red where not), turns in steps and drops it with a bounce.
// Valid means: the finger's ray landed on a floor layer and the view's box
// overlaps nothing on the blocking layers. The ghost and the carried view
// sit on the ghost's own layer, which neither query sees.
//
// Authored fields: "raycastableLayers", "validLayers",
// "invalidColliderLayers" (layer masks), "dropEase" (ease name),
// "cubeHeight". Nodes: "BoundsCube" (a MeshRenderer), "DropParticles"
// (a ParticleSystem, optional).

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "game/views/ForestGroundView.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace canopy {

class DecorationView;

class DecorationPlacementView : public engine::Component {
public:
    static constexpr int GHOST_LAYER = 17;
    static constexpr int FLOOR_LAYER = ForestGroundView::FLOOR_LAYER;
    static constexpr float RAY_LENGTH = 999.0f;
    static constexpr float ROTATE_SECONDS = 0.1f;
    static constexpr engine::Vector4 VALID_COLOR{1.0f, 1.0f, 1.0f, 0.5f};
    static constexpr engine::Vector4 INVALID_COLOR{0.95f, 0.2f, 0.15f, 0.55f};

    // Anything but the camera rig's layers and the ghost itself, so ground
    // that is no floor is found as such.
    engine::LayerMask raycastableLayers = ~(engine::LayerBit(8) | engine::LayerBit(9) | engine::LayerBit(GHOST_LAYER));
    engine::LayerMask validLayers = engine::LayerBit(FLOOR_LAYER);
    engine::LayerMask invalidColliderLayers = engine::LayerBit(0) | engine::LayerBit(16);
    engine::Ease dropEase = engine::Ease::OutCubic;
    float cubeHeight = 4.5f;

    static bool IsValidPlacement(bool validFloor, bool overlapping) { return validFloor && !overlapping; }

    bool IsValid() const { return isValid; }
    DecorationView* Carried() const { return decorationView.Get(); }
    void Setup(DecorationView& view);
    // Lets go of the view (placed or put back); the ghost carries nothing.
    void Release() { decorationView = nullptr; }
    void SetPosition(engine::Vector2 screenPoint);
    // The ghost follows the ray's hit; a ray that hits nothing changes nothing.
    void MoveAlong(const engine::Ray& ray);
    void Rotate(int degrees);
    void Drop();
    // Runs what is still moving the ghost or the view to its end.
    void CompleteTweens();
    void Validate(bool validFloor);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;

private:
    bool Overlapping() const;
    void ShowValidity();

    bool isValid = false;
    bool lastFloorValid = false;
    engine::Handle<DecorationView> decorationView;
    engine::Handle<engine::MeshRenderer> cubeRenderer;
    engine::Handle<engine::ParticleSystem> dropParticles;
};

}  // namespace canopy
