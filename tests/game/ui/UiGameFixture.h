#pragma once
// The game's test runtime with a recording null backend and a scene with a
// canvas, for the interface's components.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "support/GameTestRuntime.h"

namespace ui_game_test {

class UiGameFixture {
public:
    UiGameFixture() {
        t.runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        scene = &t.runtime->Scenes().CreateScene("Game");
        canvas = engine::SceneObject::CreateIn(*scene, "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }

    // An object with a rectangle and an image under the canvas, built
    // inactive so that components can be set up before they wake.
    engine::SceneObject* Element(const std::string& name, engine::Vector2 position = engine::Vector2(0.0f),
                                 engine::Vector2 size = engine::Vector2(100.0f), engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent ? parent : canvas);
        object->SetActive(false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchor(engine::Vector2(0.0f));
        rect->pivot = engine::Vector2(0.0f);
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        object->AddComponent<engine::UiImage>();
        return object;
    }

    template <class T> T* Make(const std::string& name, const std::function<void(T&)>& setup = {}) {
        engine::SceneObject* object = Element(name);
        T* component = object->AddComponent<T>();
        if (setup) setup(*component);
        object->SetActive(true);
        return component;
    }

    void Seconds(float seconds) { t.Frames(static_cast<int>(seconds / testing_support::TestRuntime::FRAME + 0.5f)); }

    testing_support::GameTestRuntime t;
    engine::Scene* scene = nullptr;
    engine::SceneObject* canvas = nullptr;
};

}  // namespace ui_game_test
