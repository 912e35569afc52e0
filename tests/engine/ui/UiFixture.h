#pragma once
// The render fixture (the null backend recording, a scene) with the UI
// components registered, at a screen size of the test's choosing, and
// helpers that build canvases and rectangles in code.

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace ui_test {

class UiFixture : public render_test::RenderFixture {
public:
    explicit UiFixture(engine::Vector2Int screen = engine::Vector2Int(540, 960)) {
        engine::RegisterUiComponents(t.runtime->Components());
        null->SetDrawableSize(screen);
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
};

}  // namespace ui_test
