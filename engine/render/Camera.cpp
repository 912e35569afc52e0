/*
 * Turns a camera's pose, lens and share of the screen into view and projection matrices, and
 * converts points between world, viewport and screen. The way to the screen goes through cached
 * matrices; the way back works from the tangent of the field of view and inverts no projection.
 * Both take their aspect from PixelRect, so they agree. Const methods refill the cache without a
 * lock, so use a camera from one thread at a time.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {
namespace {

// The smallest sensible sizes, so that an odd setting cannot divide by zero.
constexpr float MIN_EXTENT = 1e-4f;

}  // namespace

Camera* Camera::Main() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->Rendering().MainCamera() : nullptr;
}

Vector4 Camera::PixelRect() const {
    const Vector2 screen(GetRuntime().Rendering().ScreenSize());
    // Both corners are clamped, not the size, so a rect over the edge is cut: x -0.25 and width
    // 0.5 on a 540 pixel screen cover 0 to 135.
    const Vector2 origin = glm::clamp(Vector2(rect.x, rect.y), 0.0f, 1.0f) * screen;
    const Vector2 end = glm::clamp(Vector2(rect.x + rect.z, rect.y + rect.w), 0.0f, 1.0f) * screen;
    // The floor on the size keeps Aspect and ScreenToViewportPoint from dividing by zero.
    return Vector4(origin, glm::max(end - origin, Vector2(MIN_EXTENT)));
}

float Camera::Aspect() const {
    const Vector4 pixels = PixelRect();
    return pixels.z / pixels.w;
}

Vector3 Camera::Position() const { return GetSceneObject().WorldPosition(); }
Quaternion Camera::Rotation() const { return GetSceneObject().WorldRotation(); }
Vector3 Camera::Forward() const { return Rotation() * Vector3(0.0f, 0.0f, 1.0f); }

Matrix4 Camera::WorldToCameraMatrix() const { return CurrentMatrices().view; }
Matrix4 Camera::ProjectionMatrix() const { return CurrentMatrices().projection; }

// The result refers to the one cache, so a later rebuild overwrites it. The first call always
// builds, since the cached pixels start at zero and PixelRect gives no zero width.
const Camera::Matrices& Camera::CurrentMatrices() const {
    const std::uint64_t stamp = GetSceneObject().WorldStamp();
    const Vector3 lens(fieldOfView, nearClipPlane, farClipPlane);
    const Vector4 pixels = PixelRect();
    // Whatever the two Build methods depend on must be compared here, or a change to it would
    // leave stale matrices.
    if (matrices.worldStamp == stamp && SameBits(matrices.lens, lens) && SameBits(matrices.pixels, pixels))
        return matrices;
    matrices.worldStamp = stamp;
    matrices.lens = lens;
    matrices.pixels = pixels;
    matrices.view = BuildWorldToCamera();
    matrices.projection = BuildProjection(pixels);
    return matrices;
}

Matrix4 Camera::BuildWorldToCamera() const {
    // Scale is left out: a camera's eye is a position and a rotation.
    const Matrix4 eye = glm::translate(Matrix4(1.0f), Position()) * glm::mat4_cast(glm::normalize(Rotation()));
    // With the camera unrotated at (0, 0, -10), the world's origin comes out at (0, 0, 10): in
    // front is positive z.
    return glm::inverse(eye);
}

Matrix4 Camera::BuildProjection(const Vector4& pixels) const {
    const float nearPlane = std::max(nearClipPlane, MIN_EXTENT);
    // Near and far must differ, as the projection divides by their distance: near 5 with far 2
    // gives a far plane of 5.005.
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    const float fov = glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f));
    return glm::perspectiveLH_NO(fov, pixels.z / pixels.w, nearPlane, farPlane);
}

// The z returned is the distance along the camera's forward, not a depth buffer value. Behind the
// camera it is negative and x and y come out mirrored, so check z before using them.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Matrices& current = CurrentMatrices();
    const Vector4 eye = current.view * Vector4(world, 1.0f);
    const Vector4 clip = current.projection * eye;
    // A point on the eye plane has no projection; keep it finite.
    const float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return Vector3((clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, eye.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Vector4 pixels = PixelRect();
    return Vector3((screen.x - pixels.x) / pixels.z, (screen.y - pixels.y) / pixels.w, screen.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Vector4 pixels = PixelRect();
    return Vector3(pixels.x + viewport.x * pixels.z, pixels.y + viewport.y * pixels.w, viewport.z);
}

// With a 90 degree view and z 10, half the height is 10 units, so viewport y 1 lies 10 above the
// centre and y 0.5 on it. The field of view must be clamped as in BuildProjection, or points would
// not convert there and back.
Vector3 Camera::ViewportToWorld(const Vector3& viewport) const {
    // On the plane z in front of the eye, the view spans tan(fov / 2) * z
    // up and down from the centre, times the aspect to the sides.
    const float halfHeight = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f) * viewport.z;
    const float halfWidth = halfHeight * Aspect();
    const Vector3 eye((viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, viewport.z);
    return Position() + glm::normalize(Rotation()) * eye;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorld(ScreenToViewportPoint(screen));
}

// Two points on the same line of sight, one unit of depth apart, give the direction. Off centre
// they lie more than one unit apart, hence the normalize. The ray starts on the near plane, not at
// the eye.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const float nearPlane = std::max(nearClipPlane, MIN_EXTENT);
    const Vector3 onNear = ViewportToWorld(Vector3(viewport.x, viewport.y, nearPlane));
    const Vector3 further = ViewportToWorld(Vector3(viewport.x, viewport.y, nearPlane + 1.0f));
    return Ray{onNear, glm::normalize(further - onNear)};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

ViewSetup Camera::BuildViewSetup() const {
    ViewSetup setup;
    setup.view = WorldToCameraMatrix();
    setup.projection = ProjectionMatrix();
    setup.cameraPosition = Position();
    setup.viewport = PixelRect();
    // SolidColor clears colour and depth, DepthOnly just depth, Nothing neither.
    setup.clearColor = clearFlags == ClearFlags::SolidColor;
    setup.clearDepth = clearFlags != ClearFlags::Nothing;
    setup.depthTexture = depthTextureMode == DepthTextureMode::Depth;
    setup.clearColorValue = backgroundColor;
    return setup;
}

void Camera::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "fieldOfView", fieldOfView);
    context.Read(fields, "near", nearClipPlane);
    context.Read(fields, "far", farClipPlane);
    context.Read(fields, "depth", depth);
    context.Read(fields, "cullingMask", cullingMask);
    context.ReadColor(fields, "background", backgroundColor);
    context.Read(fields, "rect", rect);
    std::string clear;
    // Names match exactly, case included; an unknown one is reported and leaves clearFlags as it
    // was.
    if (context.Read(fields, "clear", clear)) {
        if (clear == "SolidColor")
            clearFlags = ClearFlags::SolidColor;
        else if (clear == "DepthOnly")
            clearFlags = ClearFlags::DepthOnly;
        else if (clear == "Nothing")
            clearFlags = ClearFlags::Nothing;
        else
            context.Error("clear", "expected SolidColor, DepthOnly or Nothing, not '" + clear + "'");
    }
}

void Camera::OnEnable() { GetRuntime().Rendering().Add(*this); }
void Camera::OnDisable() { GetRuntime().Rendering().Remove(*this); }

}  // namespace engine
