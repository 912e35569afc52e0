/*
 * Shows a message on a canvas of its own, built wholly in code inside a newly created scene. The
 * root canvas comes first, then a background and a text are hung below it as stretched children.
 * The caller gets the root object back.
 */
#include "game/core/startup/ContentErrorScreen.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace canopy {
namespace {

// Returns the rect rather than the object, so that callers can still inset it and reach the object
// through it.
engine::RectTransform* StretchedChild(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject* child = engine::SceneObject::Create(name, &parent);
    auto* rect = child->AddComponent<engine::RectTransform>();
    rect->Stretch();
    return rect;
}

}  // namespace

engine::SceneObject* ContentErrorScreen::Show(engine::Runtime& runtime, const std::string& message) {
    engine::Scene& scene = runtime.Scenes().CreateScene(SCENE);
    engine::SceneObject* root = engine::SceneObject::CreateIn(scene, "ContentErrorCanvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->sortingOrder = SORTING_ORDER;

    auto* background = StretchedChild(*root, "Background")->GetSceneObject().AddComponent<engine::UiImage>();
    background->color = engine::Vector4(0.08f, 0.1f, 0.09f, 1.0f);

    engine::RectTransform* textRect = StretchedChild(*root, "Message");
    // On a stretched rect the size is relative to the parent: taking off twice MARGIN in width and
    // height leaves one MARGIN at each side.
    textRect->sizeDelta = engine::Vector2(-2.0f * MARGIN);
    auto* text = textRect->GetSceneObject().AddComponent<engine::Text>();
    text->SetText(message);
    text->fontSize = FONT_SIZE;
    text->wrap = true;
    text->color = engine::Vector4(1.0f, 0.85f, 0.8f, 1.0f);
    return root;
}

}  // namespace canopy
