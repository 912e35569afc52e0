#pragma once
// A test runtime with the UI components registered, the null backend
// recording at the portrait reference size, a scene, and helpers that build
// canvases and rectangles in code.

#include <memory>
#include <string>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "support/TestRuntime.h"

namespace ui_test {

class UiFixture {
public:
    explicit UiFixture(engine::Vector2Int screen = engine::Vector2Int(540, 960)) {
        engine::RegisterUiComponents(t.runtime->Components());
        auto backend = std::make_unique<engine::NullRenderer>(screen);
        null = backend.get();
        t.runtime->Rendering().SetRenderer(std::move(backend));
        scene = &t.runtime->Scenes().CreateScene("Main");
    }

    engine::UiSystem& ui() { return t.runtime->Ui(); }

    engine::Canvas* AddCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(*scene, name);
        object->AddComponent<engine::RectTransform>();
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // A rectangle pinned at the anchor point of its parent.
    engine::RectTransform* Rect(engine::SceneObject* parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, engine::Vector2 anchor = engine::Vector2(0.0f),
                                engine::Vector2 pivot = engine::Vector2(0.0f)) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchor(anchor);
        rect->pivot = pivot;
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return rect;
    }

    // A rectangle with a plain image.
    engine::UiImage* Box(engine::SceneObject* parent, const std::string& name, engine::Vector2 position,
                         engine::Vector2 size, engine::Vector4 color = engine::Vector4(1.0f)) {
        auto* image = Rect(parent, name, position, size)->GetSceneObject().AddComponent<engine::UiImage>();
        image->color = color;
        return image;
    }

    const engine::NullRenderer::RecordedFrame& Frame() {
        t.Frames(1);
        return null->LastFrame();
    }

    testing_support::TestRuntime t;
    engine::NullRenderer* null = nullptr;
    engine::Scene* scene = nullptr;
};

}  // namespace ui_test
