// The rain look: the world's rain position drives the ambient colour, the
// light, the rain particles and the wind along the authored curves, and the
// global values reach the shaders every frame.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/views/weather/GlobalWorldVisuals.h"
#include "game/views/weather/RainView.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace {

using namespace canopy;
using engine::Curve;
using engine::Gradient;
using engine::Vector4;

// Follows the rain from the world's next rain time to the screen values. The view turns that time
// into a position from 0 to 1 and applies its curves at it to the visuals, the light and the
// particles; the visuals then push their values and running clocks to the shader globals. The
// tests enter this chain at different points: through the world and a frame, through ApplyAt with
// a chosen position, or through Push with chosen seconds. The two tints are the ends of the
// ambient gradient.
const Vector4 DRY_TINT(1.0f, 0.9f, 0.8f, 1.0f);
const Vector4 WET_TINT(0.2f, 0.3f, 0.4f, 1.0f);

class RainViewTest : public ::testing::Test {
protected:
    RainViewTest() {
        engine::Scene& scene = t.runtime->Scenes().CreateScene("World");
        visuals = engine::SceneObject::CreateIn(scene, "Visuals")->AddComponent<GlobalWorldVisuals>();
        light = engine::SceneObject::CreateIn(scene, "Sun")->AddComponent<engine::Light>();
        rain = engine::SceneObject::CreateIn(scene, "Rain")->AddComponent<engine::ParticleSystem>();
        // Keeps the particles from starting by themselves, so any emission seen comes from the
        // view.
        rain->playOnAwake = false;
        view = engine::SceneObject::CreateIn(scene, "Weather")->AddComponent<RainView>();
        view->globalColor = engine::Handle<GlobalWorldVisuals>(visuals);
        view->light = engine::Handle<engine::Light>(light);
        view->effect = engine::Handle<engine::ParticleSystem>(rain);
        view->look.colorGradient = Gradient({{0.0f, DRY_TINT}, {1.0f, WET_TINT}});
        view->look.lightIntensityCurve = Curve({{0.0f, 1.0f}, {1.0f, 0.5f}});
        view->look.shadowIntensity = Curve({{0.0f, 0.9f}, {1.0f, 0.3f}});
        view->windSpeed = Curve({{0.0f, 0.1f}, {1.0f, 0.9f}});
        // Reaches 1 at position 0.2 and so passes one half at 0.1, which is the threshold the
        // first test expects for emission.
        view->particleEmmisionCurve = Curve({{0.0f, 0.0f}, {0.2f, 1.0f}});
        view->emissionRate = Curve::Constant(300.0f);
        world = std::make_shared<World>("test", std::vector<std::shared_ptr<Forest>>{},
                                        std::vector<std::shared_ptr<StaticEntity>>{});
        World::SetInstance(world);
    }
    // The singleton would otherwise keep this test's world for the next one.
    ~RainViewTest() override { World::SetInstance(nullptr); }

    // secondsTillRain as the world reports it: the rain time is 10 s later.
    void SetSecondsTillRain(double seconds) {
        // The rain time is the middle of the shower, so half its length is added. For -5 that puts
        // the middle 5 s ahead: the 20 s shower began 5 s ago and the position is 5 / 20 = 0.25.
        world->SetNextRainDateTime(t.clock->LocalNow().AddSeconds(seconds + World::RAIN_DURATION / 2.0));
    }

    testing_support::GameTestRuntime t;
    std::shared_ptr<World> world;
    GlobalWorldVisuals* visuals = nullptr;
    engine::Light* light = nullptr;
    engine::ParticleSystem* rain = nullptr;
    RainView* view = nullptr;
};

TEST_F(RainViewTest, EveryValueFollowsTheRainPositionAndRestsAtZeroOutsideRain) {
    struct Case {
        const char* what;
        bool hasWorld;
        double secondsTillRain;
        float position;
    };
    // The last case reaches past the middle of a shower. Its rain time is DRY_DURATION + 15 s
    // ahead; one full cycle earlier, the middle was 5 s ago, so 15 of 20 s have passed and the
    // position is 0.75.
    const Case cases[] = {
        {"no world", false, 0.0, 0.0f},
        {"dry, a minute to go", true, 60.0, 0.0f},
        {"dry, a second to go", true, 1.0, 0.0f},
        {"a quarter through the shower", true, -5.0, 0.25f},
        {"three quarters through", true, World::DRY_DURATION + 5.0, 0.75f},
    };
    for (const Case& c : cases) {
        World::SetInstance(c.hasWorld ? world : nullptr);
        // Works on the fixture's own pointer, so it also runs in the case where the singleton is
        // empty.
        SetSecondsTillRain(c.secondsTillRain);
        t.Frames(1);
        EXPECT_NEAR(view->normalizedTime, c.position, 1e-4f) << c.what;
        const Vector4 tint = glm::mix(DRY_TINT, WET_TINT, c.position);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(visuals->AmbientColor[i], tint[i], 1e-4f) << c.what;
        // At position 0.25 these come to 0.875 for the light, 0.75 for the shadow and 0.3 for the
        // wind. At 0 they are the curves' dry ends, which is also what a missing world must give.
        EXPECT_NEAR(light->intensity, 1.0f - 0.5f * c.position, 1e-4f) << c.what;
        EXPECT_NEAR(light->shadowStrength, 0.9f - 0.6f * c.position, 1e-4f) << c.what;
        EXPECT_NEAR(visuals->WindSpeed, 0.1f + 0.8f * c.position, 1e-4f) << c.what;
        EXPECT_EQ(rain->IsEmitting(), c.position > 0.1f) << c.what;
    }
}

TEST_F(RainViewTest, TheRainFallsOnlyAboveHalfOnItsEmissionCurve) {
    struct Case {
        float curveValue;
        bool emitting;
    };
    // The comparison is strict: exactly 0.5 is still dry and 0.5001 rains.
    const Case cases[] = {{0.0f, false}, {0.49f, false}, {0.5f, false}, {0.5001f, true}, {1.0f, true}};
    for (const Case& c : cases) {
        view->particleEmmisionCurve = Curve::Constant(c.curveValue);
        // The position is arbitrary, as a constant curve gives the same value everywhere.
        view->ApplyAt(0.4f);
        EXPECT_EQ(rain->IsEmitting(), c.emitting) << "curve value " << c.curveValue;
        EXPECT_EQ(RainView::EmissionOn(c.curveValue), c.emitting) << "curve value " << c.curveValue;
        // The rate is written whether or not it rains; only the emitting switch follows the
        // threshold.
        EXPECT_FLOAT_EQ(rain->emissionRate, 300.0f);
    }
}

TEST_F(RainViewTest, ACurveNoOneDrewAndATargetLeftUnsetAreLeftAlone) {
    // The light stays in the scene but the view no longer points to it. Its curve would give 0.5
    // at position 1, so 0.7 surviving shows that nothing was written.
    view->light = {};
    light->intensity = 0.7f;
    // The fixture draws no curve for this value, so the view must not overwrite it with an empty
    // curve's result.
    visuals->LeafMaxAmp = 0.33f;
    view->ApplyAt(1.0f);
    EXPECT_FLOAT_EQ(light->intensity, 0.7f) << "no light: the day keeps it";
    EXPECT_FLOAT_EQ(visuals->LeafMaxAmp, 0.33f) << "no leaf curve";
    EXPECT_EQ(visuals->AmbientColor, WET_TINT);
}

TEST_F(RainViewTest, TheGlobalValuesReachTheShadersEveryFrameWithTheClocksRunning) {
    SetSecondsTillRain(-5.0);
    t.Frames(30);
    const engine::ShaderProperties& globals = t.runtime->Rendering().Globals();
    // Taken from the view's current position instead of a fixed 0.25, as the shower may move on
    // during the 30 frames.
    const Vector4 tint = glm::mix(DRY_TINT, WET_TINT, view->normalizedTime);
    // The fallback of -1 is no possible tint, so a colour that was never pushed fails the check.
    const Vector4 pushed = globals.GetColor("AmbientColor", Vector4(-1.0f));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(pushed[i], tint[i], 1e-3f);
    EXPECT_FLOAT_EQ(globals.GetFloat("WindSpeed"), visuals->WindSpeed);
    EXPECT_FLOAT_EQ(globals.GetFloat("CloudsTiling"), 0.05f);
    EXPECT_FLOAT_EQ(globals.GetFloat("GrassWaveDistortionIntensity"), 0.01f);
    // The leaf clock sums frame time multiplied by a speed of 10, which this test leaves as it
    // finds it.
    EXPECT_NEAR(globals.GetFloat("LeafMoveTime"), 30 * t.FRAME * 10.0f, 1e-3f);
    EXPECT_GT(globals.GetFloat("WindTime"), 0.0f);
    EXPECT_FLOAT_EQ(globals.GetFloat("WindTime"), visuals->WindTime());
}

TEST(GlobalWorldVisualsTest, TheWindClockRunsAtHalfTheWindSpeed) {
    testing_support::GameTestRuntime t;
    engine::Scene& scene = t.runtime->Scenes().CreateScene("World");
    auto* visuals = engine::SceneObject::CreateIn(scene, "Visuals")->AddComponent<GlobalWorldVisuals>();
    engine::ShaderProperties globals;
    visuals->WindSpeed = 0.4f;
    visuals->LeafMoveSpeed = 2.0f;
    visuals->Push(globals, 0.5f);
    // A second push shows that the clocks add up. Over 1 s in total the wind clock gets 0.4 x 0.5
    // = 0.2 and the leaf clock 2.0; without adding up they would read 0.1 and 1.0.
    visuals->Push(globals, 0.5f);
    EXPECT_FLOAT_EQ(globals.GetFloat("WindTime"), 0.2f);
    EXPECT_FLOAT_EQ(globals.GetFloat("LeafMoveTime"), 2.0f);
    // The ambient colour was never set, so white is its starting value; the zero fallback tells it
    // apart from a missing entry.
    EXPECT_EQ(globals.GetColor("AmbientColor", Vector4(0.0f)), Vector4(1.0f));
}

}  // namespace
