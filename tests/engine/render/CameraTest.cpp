/*
 * Checks the camera's conversions between world, viewport, screen and ray space by running them
 * against each other and against geometry worked out by hand. The parameterised tests place a
 * camera from one table row in a new fixture, then compare round trips with tolerances that mostly
 * grow with distance. The remaining tests build their own cameras, one to pin down the axis
 * directions and one to show that results follow changes to the pose, the lens and the screen
 * size.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Camera;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector4;
using render_test::RenderFixture;

// Projects the point onto the ray's line and measures the gap that is left. The dot product is a
// length only if the direction has unit length. The line also runs backwards past the origin, so a
// point behind the ray can measure zero too; the caller checks length and direction separately.
float DistanceToRay(const engine::Ray& ray, const Vector3& point) {
    const Vector3 along = ray.origin + ray.direction * glm::dot(point - ray.origin, ray.direction);
    return glm::length(point - along);
}

struct CameraCase {
    const char* name;
    Vector3 position;
    Vector3 eulerDegrees;  // applied y, then x, then z, as scenes do
    float fieldOfView;
    Vector2Int screen;
    // x, y, width and height as fractions of the screen. The last row's rect on 800 by 600 pixels
    // is 400 by 300 pixels, starting at x 400.
    Vector4 rect;
};

// Only the last row has a rect smaller than the screen, so it alone would catch a conversion that
// drops the rect's offset or size.
const CameraCase CAMERAS[] = {
    {"straight ahead", {0, 0, 0}, {0, 0, 0}, 60.0f, {540, 960}, {0, 0, 1, 1}},
    {"looking down at the areas", {6.75f, 18.0f, -7.0f}, {55, 0, 0}, 50.0f, {540, 960}, {0, 0, 1, 1}},
    {"turned and rolled", {-3.0f, 2.0f, 4.0f}, {20, 130, 15}, 75.0f, {1280, 720}, {0, 0, 1, 1}},
    {"narrow, in a corner of the screen", {10.0f, 5.0f, 10.0f}, {-10, -45, 0}, 20.0f, {800, 600},
     {0.5f, 0.25f, 0.5f, 0.5f}},
};

// A quaternion product acts from right to left, so a vector is turned about z first, then x, then
// y, all on fixed axes. That equals turning the object about its own axes in the order y, x, z.
// Swapping factors changes every pose with more than one angle.
engine::Quaternion FromEuler(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) *
           glm::angleAxis(r.z, Vector3(0, 0, 1));
}

class CameraTest : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override {
        const CameraCase& c = GetParam();
        f.null->SetDrawableSize(c.screen);
        camera = f.AddCamera(c.position);
        camera->GetSceneObject().localRotation = FromEuler(c.eulerDegrees);
        camera->fieldOfView = c.fieldOfView;
        camera->rect = c.rect;
    }

    RenderFixture f;
    // Filled in by SetUp and not deleted here.
    Camera* camera = nullptr;
};

TEST_P(CameraTest, ViewportPointsRoundTripThroughTheWorld) {
    // z is the distance in front of the camera along its forward axis, not a depth buffer value.
    // The points cover the centre, two opposite corners, and depths from 0.3 to 200.
    const Vector3 viewportPoints[] = {{0.5f, 0.5f, 10.0f}, {0.0f, 0.0f, 1.0f},   {1.0f, 1.0f, 50.0f},
                                      {0.25f, 0.8f, 3.5f}, {0.9f, 0.1f, 200.0f}, {0.5f, 0.5f, 0.3f}};
    for (const Vector3& viewport : viewportPoints) {
        const Vector3 world = camera->ViewportToWorld(viewport);
        const Vector3 back = camera->WorldToViewportPoint(world);
        EXPECT_NEAR(back.x, viewport.x, 1e-4f) << viewport.x << "," << viewport.y << "," << viewport.z;
        EXPECT_NEAR(back.y, viewport.y, 1e-4f) << viewport.x << "," << viewport.y << "," << viewport.z;
        // Rounding error grows with distance, so the tolerance is a thousandth of the depth: 0.2
        // at depth 200, 0.0003 at depth 0.3.
        EXPECT_NEAR(back.z, viewport.z, 1e-3f * viewport.z);

        const Vector3 screen = camera->ViewportToScreenPoint(viewport);
        const Vector3 onScreen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(onScreen.x, screen.x, 0.05f);
        EXPECT_NEAR(onScreen.y, screen.y, 0.05f);
        // The screen point still carries its depth in z, without which a pixel would stand for a
        // whole ray and not one world point.
        const Vector3 again = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::length(again - world), 0.0f, 1e-3f * viewport.z);
    }
}

TEST_P(CameraTest, TheRayThroughAPointsScreenPositionPassesThroughIt) {
    const Vector3 forward = camera->Forward();
    const Vector3 points[] = {camera->Position() + forward * 5.0f, camera->ViewportToWorld({0.1f, 0.9f, 30.0f}),
                              camera->ViewportToWorld({0.7f, 0.3f, 2.0f}),
                              camera->ViewportToWorld({0.5f, 0.05f, 120.0f})};
    for (const Vector3& point : points) {
        const Vector3 screen = camera->WorldToScreenPoint(point);
        const engine::Ray ray = camera->ScreenPointToRay(screen);
        // DistanceToRay relies on this unit length.
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        EXPECT_GT(glm::dot(ray.direction, forward), 0.0f) << "rays go into the view";
        // The allowed gap grows with distance, to 0.0301 for a point 30 units away; the constant
        // part keeps it above zero for points close to the camera.
        EXPECT_LT(DistanceToRay(ray, point), 1e-3f * glm::length(point - camera->Position()) + 1e-4f);
        // The ray starts on the near plane.
        EXPECT_NEAR(glm::dot(ray.origin - camera->Position(), forward), camera->nearClipPlane, 1e-4f);
    }
}

TEST_P(CameraTest, TheAspectFollowsThePixelRect) {
    const CameraCase& c = GetParam();
    const Vector4 pixels = camera->PixelRect();
    EXPECT_FLOAT_EQ(pixels.x, c.rect.x * static_cast<float>(c.screen.x));
    EXPECT_FLOAT_EQ(pixels.w, c.rect.w * static_cast<float>(c.screen.y));
    // The rect's shape counts, not the screen's alone: 540 by 960 gives 0.5625, and the corner
    // rect of 400 by 300 gives about 1.333.
    EXPECT_FLOAT_EQ(camera->Aspect(), (c.rect.z * static_cast<float>(c.screen.x)) / (c.rect.w * static_cast<float>(c.screen.y)));
    // The centre of the rect looks straight along forward.
    const engine::Ray centre = camera->ScreenPointToRay({pixels.x + pixels.z * 0.5f, pixels.y + pixels.w * 0.5f, 0});
    // For unit vectors a dot product of 1 means the same direction.
    EXPECT_NEAR(glm::dot(centre.direction, camera->Forward()), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraTest, ::testing::ValuesIn(CAMERAS),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must stay distinct after the replacement. "turned and
                             // rolled" becomes "turned_and_rolled".
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(CameraAxesTest, LeftHandedWithYUpAndScreenYFromTheBottom) {
    RenderFixture f;
    Camera* camera = f.AddCamera({0.0f, 0.0f, 0.0f});
    // Where a point appears against the screen's centre: -1, 0 or 1 on each axis.
    struct Case {
        Vector3 world;
        int right;
        int up;
    };
    // At depth 10 half the screen's height, 480 pixels, spans about 5.77 units, so a point 3 units
    // off the axis lands about 249 pixels from the centre, inside the 270 pixels of half the
    // width.
    const Case cases[] = {
        {{0, 0, 10}, 0, 0}, {{3, 0, 10}, 1, 0}, {{-3, 0, 10}, -1, 0}, {{0, 3, 10}, 0, 1}, {{0, -3, 10}, 0, -1},
    };
    // Offsets under a thousandth of a pixel count as centred, so rounding does not turn a 0 into 1
    // or -1.
    auto side = [](float offset) { return std::abs(offset) < 1e-3f ? 0 : (offset > 0 ? 1 : -1); };
    for (const Case& c : cases) {
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
        // 270 and 480 are the centre of the fixture's 540 by 960 screen; another default size
        // there would shift both.
        EXPECT_EQ(side(screen.x - 270.0f), c.right) << c.world.x << "," << c.world.y;
        EXPECT_EQ(side(screen.y - 480.0f), c.up) << c.world.x << "," << c.world.y;
    }
    // 60 degrees of vertical view: the top edge at distance 10 is 10 tan 30 above the centre.
    const Vector3 top = camera->ViewportToWorld({0.5f, 1.0f, 10.0f});
    EXPECT_NEAR(top.y, 10.0f * std::tan(glm::radians(30.0f)), 1e-4f);
    // Pitching down by 90 degrees looks straight down.
    camera->GetSceneObject().localRotation = glm::angleAxis(glm::radians(90.0f), Vector3(1, 0, 0));
    // A positive turn about x takes forward from (0, 0, 1) to (0, -1, 0).
    EXPECT_NEAR(camera->Forward().y, -1.0f, 1e-6f);
}

}  // namespace

TEST(CameraKeptMatricesTest, FollowTheRigTheLensAndTheScreen) {
    RenderFixture f;
    engine::SceneObject* rig = f.Object("Rig", {0.0f, 5.0f, 0.0f});
    Camera* camera = f.AddCamera({0.0f, 0.0f, -10.0f});
    camera->GetSceneObject().SetParent(rig, false);
    const Vector3 point(2.0f, 6.0f, 3.0f);
    struct Change {
        const char* what;
        // A plain function pointer holds only lambdas without captures, so whatever a change
        // touches must come in as a parameter.
        void (*apply)(RenderFixture&, engine::SceneObject&, Camera&);
    };
    const Change changes[] = {
        {"rig moved", [](RenderFixture&, engine::SceneObject& r, Camera&) { r.localPosition.x += 1.5f; }},
        {"rig turned", [](RenderFixture&, engine::SceneObject& r, Camera&) {
             r.localRotation = glm::angleAxis(0.3f, Vector3(0, 1, 0));
         }},
        {"camera moved", [](RenderFixture&, engine::SceneObject&, Camera& c) { c.GetSceneObject().localPosition.z = -12.0f; }},
        {"field of view", [](RenderFixture&, engine::SceneObject&, Camera& c) { c.fieldOfView = 40.0f; }},
        {"rect", [](RenderFixture&, engine::SceneObject&, Camera& c) { c.rect = Vector4(0.0f, 0.0f, 0.5f, 1.0f); }},
        {"screen", [](RenderFixture& fx, engine::SceneObject&, Camera&) { fx.null->SetDrawableSize({960, 540}); }},
    };
    // Changes pile up and are not undone, so a later row starts from the state the earlier ones
    // left. Asking for a screen point before the change makes the camera work out its matrices
    // first; a result that ignored the change would then equal the old one.
    for (const Change& change : changes) {
        const Vector3 before = camera->WorldToScreenPoint(point);
        change.apply(f, *rig, *camera);
        const Vector3 after = camera->WorldToScreenPoint(point);
        EXPECT_NE(after, before) << change.what;
        // The kept matrices agree with a view built from the pose now.
        const engine::Matrix4 eye = glm::translate(engine::Matrix4(1.0f), camera->Position()) *
                                    glm::mat4_cast(glm::normalize(camera->Rotation()));
        const engine::Matrix4 view = camera->WorldToCameraMatrix();
        // GLM matrices are indexed by column first, then row.
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row)
                EXPECT_NEAR(view[column][row], glm::inverse(eye)[column][row], 1e-5f) << change.what;
        const Vector3 viewport = camera->ScreenToViewportPoint(after);
        // The view check above covers only the pose. Going back from the screen to the world also
        // brings in the field of view, the rect and the screen size.
        EXPECT_NEAR(glm::distance(camera->ViewportToWorld(viewport), point), 0.0f, 1e-3f) << change.what;
    }
}
