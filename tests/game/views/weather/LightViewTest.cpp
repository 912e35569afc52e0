// The day's light: a clock that starts at a random hour, wraps to exactly 0,
// and turns the light along its authored curves.

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "game/views/weather/GlobalWorldVisuals.h"
#include "game/views/weather/LightView.h"
#include "support/GameTestRuntime.h"

namespace {

using namespace canopy;
using engine::Vector3;
using engine::Vector4;

// Tests the day clock on its own as a plain function of time, speed and seconds, then a view that
// shares an object with a light. In the scene tests a frame moves the clock and the view writes
// the light's colour and intensity from its look, with the direction coming from its two
// rotations. The first hour is random, so tests either pin the time themselves or use values that
// don't depend on it.
TEST(LightViewTest, TheDayWrapsToExactlyZeroNotToTheRemainder) {
    struct Case {
        float time;
        float speed;
        float seconds;
        float expected;
    };
    // Time plus speed times seconds, set to 0 once it reaches 1. 0.995 + 0.01 is 1.005 and gives
    // 0, not 0.005; 0.9 + 0.3 is 1.2 and gives 0, not 0.2.
    const Case cases[] = {
        {0.5f, 0.01f, 1.0f, 0.51f},
        {0.2f, 0.01f, 0.0f, 0.2f},
        {0.995f, 0.01f, 1.0f, 0.0f},
        {0.99f, 0.01f, 1.0f, 0.0f},
        {0.9f, 0.01f, 30.0f, 0.0f},
        {0.0f, 0.5f, 1.0f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LightView::Advance(c.time, c.speed, c.seconds), c.expected, 1e-6f)
            << c.time << " + " << c.speed << " x " << c.seconds;
    // The tolerance above would let a tiny remainder pass; this one doesn't.
    EXPECT_EQ(LightView::Advance(0.995f, 0.01f, 1.0f), 0.0f) << "exactly";
}

class LightViewSceneTest : public ::testing::Test {
protected:
    LightViewSceneTest() {
        engine::Scene& scene = t.runtime->Scenes().CreateScene("World");
        sun = engine::SceneObject::CreateIn(scene, "Sun");
        light = sun->AddComponent<engine::Light>();
        view = sun->AddComponent<LightView>();
        // Same tilt at both ends, with the turn going from -90 to 90 degrees, so the halfway point
        // faces straight ahead.
        view->startRotation = Vector3(30.0f, -90.0f, 0.0f);
        view->endRotation = Vector3(30.0f, 90.0f, 0.0f);
        view->look.lightColorGradient = engine::Gradient({{0.0f, Vector4(1.0f, 0.5f, 0.0f, 1.0f)}, {1.0f, Vector4(0.0f, 0.5f, 1.0f, 1.0f)}});
        view->look.lightIntensityCurve = engine::Curve({{0.0f, 0.2f}, {1.0f, 1.2f}});
    }

    testing_support::GameTestRuntime t;
    engine::SceneObject* sun = nullptr;
    engine::Light* light = nullptr;
    LightView* view = nullptr;
};

TEST_F(LightViewSceneTest, StartsAtARandomHourInTheMiddleOfTheDayAndTurnsTheLight) {
    t.Frames(1);
    EXPECT_GE(view->normalizedTime, LightView::FIRST_HOUR_MIN);
    // The frame may already have moved the clock on from its first hour, hence one frame's advance
    // on top of the limit.
    EXPECT_LE(view->normalizedTime, LightView::FIRST_HOUR_MAX + view->speed * t.FRAME);
    view->normalizedTime = 0.5f;
    // Stops the clock, so the next frame draws exactly 0.5: intensity 0.2 + 0.5 x 1.0 = 0.7, and
    // blue halfway from 0 to 1.
    view->speed = 0.0f;
    t.Frames(1);
    EXPECT_NEAR(light->intensity, 0.7f, 1e-5f);
    EXPECT_NEAR(light->color.b, 0.5f, 1e-5f);
    // Halfway from west to east through the slerp: the light shines along +z, tilted down.
    const Vector3 direction = light->Direction();
    EXPECT_NEAR(direction.x, 0.0f, 1e-4f);
    EXPECT_LT(direction.y, 0.0f);
    EXPECT_GT(direction.z, 0.0f);
}

TEST_F(LightViewSceneTest, TheHoursEndsAreTheAuthoredRotations) {
    const engine::Quaternion start = view->RotationAt(0.0f);
    const engine::Quaternion end = view->RotationAt(1.0f);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(start, engine::FromEulerDegrees(view->startRotation))), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(end, engine::FromEulerDegrees(view->endRotation))), 1.0f, 1e-5f);
}

TEST_F(LightViewSceneTest, SetsTheAmbientColourOnlyOfVisualsOnItsOwnObject) {
    const Vector4 grey(0.5f, 0.5f, 0.5f, 1.0f);
    // The same grey at every hour, so the random start doesn't matter.
    view->look.colorGradient = engine::Gradient::Constant(grey);
    for (const bool beside : {false, true}) {
        engine::SceneObject* holder = beside ? sun : engine::SceneObject::CreateIn(*sun->GetScene(), "Weather");
        auto* visuals = holder->AddComponent<GlobalWorldVisuals>();
        // Added after the visuals, so they are already in place when this view starts.
        auto* fresh = sun->AddComponent<LightView>();
        fresh->look = view->look;
        t.Frames(2);
        EXPECT_EQ(visuals->AmbientColor, beside ? grey : Vector4(1.0f)) << (beside ? "beside" : "elsewhere");
        // Only the separate holder goes, leaving the second pass with one visuals; in that pass
        // the holder is the sun itself.
        if (!beside) engine::SceneObject::Destroy(holder);
        t.Frames(1);
    }
}

}  // namespace
