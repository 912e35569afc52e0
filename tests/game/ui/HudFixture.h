/*
 * Turns short JSON descriptions into live screens that tests can drive. Node and the helpers
 * around it only return JSON; objects come into being when Screen registers that JSON as a
 * template and instantiates it under the canvas. The constructor prepares the renderer, the world,
 * the scene and the canvas, so Screen can be used from the first line of a test.
 */
#pragma once
// A world, a canvas and the HUD's screens built from small templates of the
// test's own, with the node paths the screens bind.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace hud_test {

using nlohmann::json;

// Puts a RectTransform ahead of the given components, so callers never list one. The components
// must be a JSON array, since inserting at a position throws for other JSON types; a node without
// components passes json::array().
inline json Node(const std::string& name, json components, json children = json::array(), bool active = true) {
    json rect = {{"$type", "RectTransform"}, {"sizeDelta", {40, 40}}};
    components.insert(components.begin(), rect);
    return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
}
inline json Image() { return {{"$type", "Image"}}; }
inline json Text(const std::string& text = "") { return {{"$type", "Text"}, {"text", text}}; }
inline json Button(const std::string& name, json children = json::array()) {
    return Node(name, {Image(), {{"$type", "AnimatedButton"}}}, children);
}
inline json Label(const std::string& name) { return Node(name, {Text()}); }

class HudFixture : public testing_support::WorldFixture {
public:
    HudFixture() {
        runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        MakeWorld(2, 2);
        scene = &runtime->Scenes().CreateScene("Game");
        canvas = engine::SceneObject::CreateIn(*scene, "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }

    // The screen tree made from the template under the canvas; its component of T.
    template <class T> T* Screen(const std::string& name, json components, json children) {
        runtime->Templates().Add("Tests/" + name, Node(name, components, children));
        // T is looked up on the root only, so it has to be among the components passed in and not
        // on a child. A failed instantiation gives null.
        engine::SceneObject* root = runtime->Templates().Instantiate("Tests/" + name, canvas);
        return root ? root->GetComponent<T>() : nullptr;
    }

    // Rounds to the nearest whole number of frames, so a wait of less than half a frame steps
    // none.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    engine::Scene* scene = nullptr;
    engine::SceneObject* canvas = nullptr;
};

}  // namespace hud_test
