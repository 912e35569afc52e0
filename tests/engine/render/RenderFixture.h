/*
 * Builds a scene that can be drawn with no real graphics device and lets a test look at what was
 * drawn. The constructor registers the components, hands the recording backend to the render
 * system and makes one scene; the helpers then place cameras and shapes in that scene, and Frame()
 * steps the runtime once and returns the recording. Objects must therefore be placed before
 * Frame() is called.
 */
#pragma once
// A test runtime with the render components registered and the null
// backend recording, plus helpers to place render objects in a scene.

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "support/TestRuntime.h"

namespace render_test {

class RenderFixture {
public:
    RenderFixture() {
        engine::RegisterRenderComponents(t.runtime->Components());
        auto backend = std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960));
        // The raw pointer has to be taken before the move, which leaves backend null.
        null = backend.get();
        rendering().SetRenderer(std::move(backend));
        scene = &t.runtime->Scenes().CreateScene("Main");
    }

    engine::RenderSystem& rendering() { return t.runtime->Rendering(); }

    engine::SceneObject* Object(const std::string& name, const engine::Vector3& position = engine::Vector3(0.0f)) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(*scene, name);
        object->localPosition = position;
        return object;
    }

    // A camera at the position looking along +z, rotated by pitch degrees about x.
    engine::Camera* AddCamera(const engine::Vector3& position, float pitchDegrees = 0.0f) {
        engine::SceneObject* object = Object("Camera", position);
        // A pitch of 0 leaves the view along +z; a positive one tips it down, so 90 degrees looks
        // along -y.
        object->localRotation = glm::angleAxis(glm::radians(pitchDegrees), engine::Vector3(1.0f, 0.0f, 0.0f));
        return object->AddComponent<engine::Camera>();
    }

    engine::MeshRenderer* AddRenderer(engine::PrimitiveShape shape, const engine::Vector3& position,
                                      const std::string& material = "Default",
                                      const engine::Vector4& color = engine::Vector4(1.0f)) {
        auto* renderer = Object("Shape", position)->AddComponent<engine::MeshRenderer>(shape);
        renderer->SetSharedMaterial(rendering().Materials().Get(material));
        renderer->color = color;
        return renderer;
    }

    const engine::NullRenderer::RecordedFrame& Frame() {
        t.Frames(1);
        return null->LastFrame();
    }

    // Owns what null and scene point into, so neither pointer may be used once t is gone.
    testing_support::TestRuntime t;
    engine::NullRenderer* null = nullptr;
    engine::Scene* scene = nullptr;
};

}  // namespace render_test
