/*
 * Checks what the render system hands to a backend, using a renderer that records frames and draws
 * no pixels. A typical test fills a fixture with cameras and renderers, runs a frame and reads the
 * recorded views, their draws and the instances inside them. This covers batching, filtering,
 * ordering, lighting and the switches for when drawing happens. The last two tests build their
 * scenes from JSON, checking that fields reach the components and that bad values are reported by
 * field name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderOverlay.h"
#include "engine/scene/SceneReadContext.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::NullRenderer;
using engine::PrimitiveShape;
using engine::Vector3;
using engine::Vector4;
using render_test::RenderFixture;

using Draws = std::vector<NullRenderer::RecordedDraw>;

// Expects exactly one view and returns its draws by reference into the recorded frame, so read
// them before another frame is rendered.
const Draws& OnlyViewDraws(const NullRenderer::RecordedFrame& frame) {
    EXPECT_EQ(frame.views.size(), 1u);
    // Static, so that the reference returned for a frame without views stays valid after the
    // function ends.
    static const Draws none;
    return frame.views.empty() ? none : frame.views.front().draws;
}

// Adds up instances per mesh and material. Two draws with the same pair would merge here unseen,
// which is why the caller also checks the number of draws.
std::map<std::pair<std::string, std::string>, std::size_t> InstancesByMeshAndMaterial(const Draws& draws) {
    std::map<std::pair<std::string, std::string>, std::size_t> grouped;
    for (const auto& draw : draws) grouped[{draw.mesh, draw.material}] += draw.instances.size();
    return grouped;
}

TEST(NullRendererTest, GroupsRenderersIntoOneInstancedDrawPerMeshAndMaterial) {
    RenderFixture f;
    f.AddCamera({0.0f, 5.0f, -10.0f}, 20.0f);
    // Colours differ per renderer and ride with the instances: they split nothing.
    for (int i = 0; i < 12; ++i)
        f.AddRenderer(PrimitiveShape::Hex, {static_cast<float>(i), 0.0f, 0.0f}, "Ground",
                      Vector4(0.1f * static_cast<float>(i % 3), 0.5f, 0.2f, 1.0f));
    // The same mesh appears with two materials and the same material with three meshes, so
    // grouping by only one of them would give wrong counts.
    for (int i = 0; i < 5; ++i) f.AddRenderer(PrimitiveShape::Cone, {static_cast<float>(i), 0.0f, 2.0f}, "Ground");
    for (int i = 0; i < 3; ++i) f.AddRenderer(PrimitiveShape::Cone, {static_cast<float>(i), 0.0f, 4.0f}, "Foliage");
    f.AddRenderer(PrimitiveShape::Sphere, {0.0f, 1.0f, 0.0f}, "Foliage");

    const Draws& draws = OnlyViewDraws(f.Frame());
    const std::map<std::pair<std::string, std::string>, std::size_t> expected = {
        {{"Hex", "Ground"}, 12}, {{"Cone", "Ground"}, 5}, {{"Cone", "Foliage"}, 3}, {{"Sphere", "Foliage"}, 1}};
    EXPECT_EQ(InstancesByMeshAndMaterial(draws), expected);
    EXPECT_EQ(draws.size(), expected.size()) << "one draw per (mesh, material)";
    EXPECT_EQ(f.rendering().LastFrameStats().drawCalls, expected.size());
    // 12 + 5 + 3 + 1 instances, in four draws.
    EXPECT_EQ(f.rendering().LastFrameStats().instances, 21u);
}

TEST(NullRendererTest, InstancesCarryEachRenderersTransformAndColour) {
    RenderFixture f;
    f.AddCamera({0.0f, 0.0f, -10.0f});
    auto* a = f.AddRenderer(PrimitiveShape::Box, {1.0f, 2.0f, 3.0f}, "Default", {1.0f, 0.0f, 0.0f, 1.0f});
    auto* b = f.AddRenderer(PrimitiveShape::Box, {-4.0f, 0.5f, 6.0f}, "Default", {0.0f, 0.0f, 1.0f, 1.0f});
    // A different scale on each axis and a position off the origin make a wrong or swapped matrix
    // show up.
    b->GetSceneObject().localScale = Vector3(2.0f, 0.5f, 3.0f);

    const Draws& draws = OnlyViewDraws(f.Frame());
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].instances.size(), 2u);
    for (const auto* renderer : {a, b}) {
        const auto& owner = renderer->GetSceneObject();
        // Looks for a matching instance anywhere in the draw, since the order of opaque instances
        // is not part of this test. Matrix and colour must match on the same instance, so
        // exchanged colours fail.
        const bool found = std::any_of(draws[0].instances.begin(), draws[0].instances.end(), [&](const auto& instance) {
            return instance.model == owner.LocalToWorld() && instance.color == renderer->color;
        });
        EXPECT_TRUE(found) << owner.Name() << " at " << owner.localPosition.x;
    }
}

TEST(NullRendererTest, DrawsOnlyEnabledRenderersOfActiveObjectsOnTheCamerasLayers) {
    RenderFixture f;
    engine::Camera* camera = f.AddCamera({0.0f, 0.0f, -10.0f});
    // One bit per layer: bits 0 and 3 let through layers 0 and 3 and nothing else.
    camera->cullingMask = (1 << 0) | (1 << 3);
    // Each box has its own x, which later tells which of them were drawn.
    f.AddRenderer(PrimitiveShape::Box, {0.0f, 0.0f, 0.0f});
    f.AddRenderer(PrimitiveShape::Box, {1.0f, 0.0f, 0.0f})->SetEnabled(false);
    f.AddRenderer(PrimitiveShape::Box, {2.0f, 0.0f, 0.0f})->GetSceneObject().SetActive(false);
    f.AddRenderer(PrimitiveShape::Box, {3.0f, 0.0f, 0.0f})->GetSceneObject().SetLayer(3);
    f.AddRenderer(PrimitiveShape::Box, {4.0f, 0.0f, 0.0f})->GetSceneObject().SetLayer(5);
    auto* destroyed = f.AddRenderer(PrimitiveShape::Box, {5.0f, 0.0f, 0.0f});
    engine::SceneObject::Destroy(&destroyed->GetSceneObject());
    auto* meshless = f.AddRenderer(PrimitiveShape::Box, {6.0f, 0.0f, 0.0f});
    // An empty mesh pointer must be skipped and must not produce a draw.
    meshless->SetMesh(std::shared_ptr<const engine::Mesh>());

    const Draws& draws = OnlyViewDraws(f.Frame());
    ASSERT_EQ(draws.size(), 1u);
    std::vector<float> xs;
    // The fourth column of a model matrix holds the translation.
    for (const auto& instance : draws[0].instances) xs.push_back(instance.model[3].x);
    std::sort(xs.begin(), xs.end());
    // 0 is the plain box on layer 0 and 3 the one moved to layer 3. The box at 4 is on layer 5,
    // outside the mask; the others are disabled, inactive, destroyed or without a mesh.
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 3.0f}));
}

TEST(NullRendererTest, BlendedBatchesFollowTheOpaqueOnesFarthestFirst) {
    RenderFixture f;
    f.AddCamera({0.0f, 0.0f, -10.0f});
    auto& glass = *f.rendering().Materials().Get("Glass");
    // Set on the shared material, so all three spheres are blended and still fit in one batch.
    glass.SetFloat(engine::Material::OPACITY, 0.5f);
    // Added at z 1, 9 and 5, which is neither order, so the sorting has to do the work.
    f.AddRenderer(PrimitiveShape::Sphere, {0.0f, 0.0f, 1.0f}, "Glass");
    f.AddRenderer(PrimitiveShape::Sphere, {0.0f, 0.0f, 9.0f}, "Glass");
    f.AddRenderer(PrimitiveShape::Sphere, {0.0f, 0.0f, 5.0f}, "Glass");
    // The renderer's own alpha of 0.4 makes it blended although its material is opaque. It
    // therefore can't join the other box, which has the same mesh and material.
    f.AddRenderer(PrimitiveShape::Box, {0.0f, 0.0f, 20.0f}, "Default", {1.0f, 1.0f, 1.0f, 0.4f});
    f.AddRenderer(PrimitiveShape::Box, {0.0f, 0.0f, 3.0f}, "Default");

    const Draws& draws = OnlyViewDraws(f.Frame());
    // The opaque box, the faded box and the spheres. From the camera at z -10 the faded box is 30
    // units away and the farthest sphere 19.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_FALSE(draws[0].transparent);
    EXPECT_EQ(draws[0].mesh, "Box");
    // The faded box lies farther than every glass sphere.
    EXPECT_TRUE(draws[1].transparent);
    EXPECT_EQ(draws[1].mesh, "Box");
    EXPECT_TRUE(draws[2].transparent);
    ASSERT_EQ(draws[2].instances.size(), 3u);
    // Instances in a blended batch are sorted too, since blending gives the right colour only when
    // nearer surfaces are laid over farther ones.
    EXPECT_EQ(draws[2].instances[0].model[3].z, 9.0f);
    EXPECT_EQ(draws[2].instances[1].model[3].z, 5.0f);
    EXPECT_EQ(draws[2].instances[2].model[3].z, 1.0f);
}

TEST(NullRendererTest, EachCameraIsAViewInOrderOfDepth) {
    RenderFixture f;
    engine::Camera* overlay = f.AddCamera({0.0f, 0.0f, -5.0f});
    // Added first but with the higher depth, so it must be drawn second: the order comes from
    // depth, not from when a camera was added.
    overlay->depth = 2.0f;
    overlay->clearFlags = engine::Camera::ClearFlags::DepthOnly;
    overlay->cullingMask = 1 << 5;
    engine::Camera* world = f.AddCamera({0.0f, 10.0f, -10.0f}, 45.0f);
    // Every layer except 5, the exact opposite of the overlay's mask, so neither camera sees the
    // other's object.
    world->cullingMask = ~(1 << 5);
    world->backgroundColor = Vector4(0.1f, 0.2f, 0.3f, 1.0f);
    f.AddRenderer(PrimitiveShape::Hex, {0.0f, 0.0f, 0.0f});
    f.AddRenderer(PrimitiveShape::Quad, {0.0f, 0.0f, 0.0f})->GetSceneObject().SetLayer(5);

    const auto& frame = f.Frame();
    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_EQ(engine::Camera::Main(), world);
    EXPECT_TRUE(frame.views[0].setup.clearColor);
    EXPECT_EQ(frame.views[0].setup.clearColorValue, world->backgroundColor);
    EXPECT_EQ(frame.views[0].setup.view, world->WorldToCameraMatrix());
    ASSERT_EQ(frame.views[0].draws.size(), 1u);
    EXPECT_EQ(frame.views[0].draws[0].mesh, "Hex");
    // The second view keeps the colours already drawn and clears only depth, so its objects land
    // on top of the world whatever their distance.
    EXPECT_FALSE(frame.views[1].setup.clearColor);
    EXPECT_TRUE(frame.views[1].setup.clearDepth);
    ASSERT_EQ(frame.views[1].draws.size(), 1u);
    EXPECT_EQ(frame.views[1].draws[0].mesh, "Quad");
}

TEST(NullRendererTest, WithoutACameraAFrameIsOnlyCleared) {
    RenderFixture f;
    f.AddRenderer(PrimitiveShape::Box, {0.0f, 0.0f, 0.0f});
    const auto& frame = f.Frame();
    // A view is still recorded, covering the whole 540 by 960 screen, but the box is not drawn in
    // it.
    ASSERT_EQ(frame.views.size(), 1u);
    EXPECT_TRUE(frame.views[0].draws.empty());
    EXPECT_EQ(frame.views[0].setup.viewport, Vector4(0.0f, 0.0f, 540.0f, 960.0f));
}

TEST(NullRendererTest, TheRuntimeRendersOnceAFrameOnlyWithABackend) {
    RenderFixture f;
    f.AddCamera({0.0f, 0.0f, -10.0f});
    f.AddRenderer(PrimitiveShape::Box, {0.0f, 0.0f, 0.0f});
    f.t.Frames(3);
    EXPECT_EQ(f.null->FrameCount(), 3);
    // One box seen by one camera is one draw a frame.
    EXPECT_EQ(f.null->TotalDrawCalls(), 3);

    // Without one the step does nothing, as before there was rendering.
    f.rendering().SetRenderer(nullptr);
    // From here on the checks ask the render system and not f.null, whose renderer has been taken
    // out.
    f.t.Frames(2);
    // The count falls back to zero and does not keep the last drawn frame's value.
    EXPECT_EQ(f.rendering().LastFrameStats().drawCalls, 0u);
    EXPECT_EQ(f.rendering().ScreenSize(), engine::RenderSystem::DEFAULT_SCREEN_SIZE);
    // The sink has to exist before the failing call, or it would miss the message.
    engine::MemoryLogSink log;
    engine::Image image;
    EXPECT_FALSE(f.rendering().CaptureFrame(image));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nothing is rendering"));
}

TEST(NullRendererTest, DrawingOnlyForCaptureDrawsTheFrameAScreenshotKeeps) {
    RenderFixture f;
    f.AddCamera({0.0f, 0.0f, -10.0f});
    f.AddRenderer(PrimitiveShape::Box, {0.0f, 0.0f, 0.0f});
    // The overlays (the UI lays out in its own) still run every frame.
    struct CountingOverlay : engine::RenderOverlay {
        int calls = 0;
        void DrawOverlay(engine::Renderer&, engine::Vector2Int) override { ++calls; }
    } overlay;
    // The overlay is registered by reference and is a local that is destroyed before the fixture,
    // so it has to be removed at the end of the test.
    f.rendering().AddOverlay(overlay);
    f.rendering().SetDrawOnlyForCapture(true);
    f.t.Frames(3);
    // Three frames ran and the overlay was called in each, yet none reached the backend.
    EXPECT_EQ(f.null->FrameCount(), 0);
    EXPECT_EQ(overlay.calls, 3);
    // This backend keeps no pixels, so the picture fails, but it was drawn.
    engine::MemoryLogSink log;
    EXPECT_FALSE(f.rendering().SaveScreenshot("unused.png"));
    // The screenshot itself had one frame drawn, taking the count from 0 to 1 even though the call
    // returned false.
    EXPECT_EQ(f.null->FrameCount(), 1);
    f.rendering().SetDrawOnlyForCapture(false);
    f.t.Frames(1);
    // With the switch off, an ordinary frame is drawn again: 1 becomes 2.
    EXPECT_EQ(f.null->FrameCount(), 2);
    f.rendering().RemoveOverlay(overlay);
}

TEST(NullRendererTest, TheFrameCarriesTheLightAndTheGlobalValues) {
    RenderFixture f;
    f.AddCamera({0.0f, 0.0f, -10.0f});
    f.rendering().SetGlobalFloat("_FogEnd", 40.0f);
    f.rendering().SetGlobalColor("_FogColor", Vector4(0.8f, 0.8f, 0.8f, 1.0f));
    f.rendering().DefaultLighting().ambient = Vector3(0.2f, 0.3f, 0.4f);
    EXPECT_EQ(f.Frame().globals.GetFloat("_FogEnd"), 40.0f);
    // LastFrame reads the frame that the call above rendered and does not run a new one.
    EXPECT_EQ(f.null->LastFrame().globals.GetColor("_FogColor"), Vector4(0.8f, 0.8f, 0.8f, 1.0f));
    EXPECT_EQ(f.null->LastFrame().lighting.ambient, Vector3(0.2f, 0.3f, 0.4f));

    // An enabled Light component takes over direction, colour and intensity.
    engine::SceneObject* sun = f.Object("Sun");
    // The light shines along its object's forward axis, which this quarter turn points straight
    // down.
    sun->localRotation = glm::angleAxis(glm::radians(90.0f), Vector3(1.0f, 0.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>();
    light->intensity = 0.25f;
    const auto& lit = f.Frame().lighting;
    EXPECT_NEAR(lit.direction.y, -1.0f, 1e-5f);
    EXPECT_EQ(lit.intensity, 0.25f);
    // The component sets no ambient here, so the value from the default lighting stays.
    EXPECT_EQ(lit.ambient, Vector3(0.2f, 0.3f, 0.4f));
    light->SetEnabled(false);
    // With the component disabled the default lighting counts again. Only its ambient was changed
    // above, so its intensity must equal that of a newly made Lighting.
    EXPECT_EQ(f.Frame().lighting.intensity, engine::Lighting().intensity);
}

TEST(NullRendererTest, ComponentsAreAuthoredByName) {
    RenderFixture f;
    // Some field names differ from the members they fill: near and far set the clip planes, rate
    // sets emissionRate, and shape on the particle system sets renderShape.
    f.t.AddScene("Authored", nlohmann::json::array({
        {{"name", "Eye"}, {"position", {0, 8, -8}}, {"rotation", {45, 0, 0}},
         {"components", {{{"$type", "Camera"}, {"fieldOfView", 40}, {"near", 0.5}, {"far", 200},
                          {"background", "#204030"}, {"cullingMask", 1}}}}},
        {{"name", "Tile"},
         {"components", {{{"$type", "MeshRenderer"}, {"mesh", "Hex"}, {"color", "#C8A165"}, {"material", "Ground"}}}}},
        {{"name", "Sparks"},
         {"components", {{{"$type", "ParticleSystem"}, {"rate", 30}, {"shape", "Sphere"}, {"emitting", false}}}}},
        {{"name", "Sun"}, {"components", {{{"$type", "Light"}, {"intensity", 0.5}, {"ambient", "#404040"}}}}},
    }));
    engine::MemoryLogSink log;
    f.t.runtime->Scenes().LoadSceneAsync("Authored");
    // The load is asynchronous, so frames have to run before the objects are looked up.
    f.t.Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    auto* camera = f.t.runtime->FindObjectOfType<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_EQ(camera->nearClipPlane, 0.5f);
    EXPECT_EQ(camera->farClipPlane, 200.0f);
    EXPECT_EQ(camera->cullingMask, 1);
    EXPECT_EQ(camera->backgroundColor, *engine::Color::FromHex("#204030"));
    auto* tile = f.t.runtime->FindObjectOfType<engine::MeshRenderer>();
    ASSERT_NE(tile, nullptr);
    // Compares addresses: the authored name must lead to the library's own mesh, not to another
    // one of the same shape.
    EXPECT_EQ(tile->GetMesh(), engine::MeshLibrary::Get(PrimitiveShape::Hex).get());
    // Find makes nothing, so a match shows that loading the scene put "Ground" into the library.
    EXPECT_EQ(tile->GetSharedMaterial(), f.rendering().Materials().Find("Ground"));
    EXPECT_EQ(tile->color, engine::Color::FromBytes(0xC8, 0xA1, 0x65));
    auto* sparks = f.t.runtime->FindObjectOfType<engine::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->emissionRate, 30.0f);
    EXPECT_EQ(sparks->renderShape, engine::ParticleSystem::RenderShape::Sphere);
    EXPECT_FALSE(sparks->IsEmitting());
    // 40 in hex is 64, and 64 / 255 is about 0.251 on each channel.
    EXPECT_EQ(f.null->LastFrame().lighting.ambient, Vector3(0x40 / 255.0f));

    const auto& draws = OnlyViewDraws(f.null->LastFrame());
    // Only the tile gives a draw; the particle system was authored with emitting off and has
    // nothing to show.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].mesh, "Hex");
    EXPECT_EQ(draws[0].material, "Ground");
}

TEST(NullRendererTest, AuthoringErrorsNameTheField) {
    struct Case {
        nlohmann::json component;
        // The field name the error message must quote.
        const char* field;
    };
    // Each row has one bad value: an unknown name, a colour with too few digits, a wrong type, or
    // an array that is too short or holds text.
    const Case cases[] = {
        {{{"$type", "MeshRenderer"}, {"mesh", "Pyramid"}}, "mesh"},
        {{{"$type", "MeshRenderer"}, {"color", "#12345"}}, "color"},
        {{{"$type", "MeshRenderer"}, {"material", 3}}, "material"},
        {{{"$type", "Camera"}, {"fieldOfView", "wide"}}, "fieldOfView"},
        {{{"$type", "Camera"}, {"clear", "Sometimes"}}, "clear"},
        {{{"$type", "Camera"}, {"rect", {0, 0, 1}}}, "rect"},
        {{{"$type", "ParticleSystem"}, {"shape", "Ring"}}, "shape"},
        {{{"$type", "ParticleSystem"}, {"gravity", {0, "down", 0}}}, "gravity"},
        {{{"$type", "Light"}, {"ambient", "grey"}}, "ambient"},
    };
    for (const Case& c : cases) {
        // A new runtime and a new log for each row, so an error left by an earlier one can't
        // satisfy the check.
        RenderFixture f;
        f.t.AddScene("Broken", nlohmann::json::array({{{"name", "Thing"}, {"components", {c.component}}}}));
        engine::MemoryLogSink log;
        f.t.runtime->Scenes().LoadSceneAsync("Broken");
        f.t.Frames(1);
        // Matches the name together with its quotes and the word before it, because a short name
        // such as "mesh" could turn up elsewhere in a message.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("field '") + c.field + "'"))
            << c.component.dump();
    }
}

}  // namespace
