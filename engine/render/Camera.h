#pragma once
// A perspective camera, the scene object's position and rotation giving its
// eye: it looks along the object's forward (+z), y up, left-handed.
//
// Coordinates it converts between:
//   world     the scene's
//   screen    pixels of the drawable, x from the left, y from the BOTTOM;
//             z is the distance in front of the camera, in world units
//   viewport  the same normalised to the camera's rect: 0 to 1 on x and y
//
// The aspect ratio follows the camera's pixel rect on the render system's
// screen (540 by 960 when nothing is drawing). Cameras draw in order of
// depth, lowest first; Main() is the enabled camera of lowest depth.

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

struct ViewSetup;

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, DepthOnly, Nothing };
    // What the camera keeps of a frame for the shaders beside its colour.
    enum class DepthTextureMode { None, Depth };

    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    // Layers drawn: bit n for objects of layer n.
    int cullingMask = ~0;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Vector4 backgroundColor{0.14f, 0.26f, 0.25f, 1.0f};
    // The part of the screen drawn to: x, y, width, height, 0 to 1 from the bottom left.
    Vector4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    // The enabled camera drawn first, or null.
    static Camera* Main();

    // x, y, width, height in pixels of the screen.
    Vector4 PixelRect() const;
    float PixelWidth() const { return PixelRect().z; }
    float PixelHeight() const { return PixelRect().w; }
    float Aspect() const;

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 Forward() const;
    Matrix4 WorldToCameraMatrix() const;
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // The point at viewport x, y and z world units in front of the camera.
    Vector3 ViewportToWorld(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the point, z ignored.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // What the render system hands the backend for this camera.
    ViewSetup BuildViewSetup() const;

    // {"fieldOfView", "near", "far", "depth", "cullingMask", "clear": "SolidColor"|"DepthOnly"|"Nothing",
    //  "background": colour, "rect": [x, y, w, h]}
    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The view and projection, kept until the pose, the lens or the pixel
    // rect changes: every world icon projects through them each frame.
    struct Matrices {
        std::uint64_t worldStamp = 0;
        Vector3 lens{0.0f};  // field of view, near, far
        Vector4 pixels{0.0f};
        Matrix4 view{1.0f};
        Matrix4 projection{1.0f};
    };
    const Matrices& CurrentMatrices() const;
    Matrix4 BuildWorldToCamera() const;
    Matrix4 BuildProjection(const Vector4& pixels) const;

    mutable Matrices matrices;
};

}  // namespace engine
