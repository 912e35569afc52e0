/*
 * Covers the game with a white image and fades it out with a linear tween. Awake makes it opaque,
 * FadeFromWhite starts the tween, and both go through SetOpacity, which also decides whether the
 * image takes taps.
 */
#include "game/ui/screens/FadeScreen.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"

namespace canopy {

void FadeScreen::BindNodes(engine::UiBinder& bind) {
    if (auto* own = GetComponent<engine::UiImage>())
        fadeImage = own;
    else if (GetSceneObject().FindByPath("Image"))
        fadeImage = bind.Get<engine::UiImage>("Image");
}

void FadeScreen::Awake() {
    AbstractScreen<FadeScreen>::Awake();
    SetOpacity(1.0f);
}

void FadeScreen::OnDestroy() {
    // The tween's callbacks hold this screen and its image, so it must stop first.
    fade.Kill();
    AbstractScreen<FadeScreen>::OnDestroy();
}

void FadeScreen::SetOpacity(float alpha) {
    engine::UiImage* image = fadeImage.Get();
    if (!image) return;
    image->color = engine::Vector4(1.0f, 1.0f, 1.0f, alpha);
    // Transparent, it must not swallow the taps meant for the game.
    image->raycastTarget = alpha > 0.0f;
}

void FadeScreen::FadeFromWhite() {
    // Set as the fade starts, not when it ends, and even without an image.
    fadedFromWhite = true;
    // An older fade would go on writing its own alpha.
    fade.Kill();
    SetOpacity(1.0f);
    engine::UiImage* image = fadeImage.Get();
    if (!image) return;
    fade = GetRuntime()
               .Tweens()
               .Fade([image] { return image->Alpha(); }, [this](float alpha) { SetOpacity(alpha); }, 0.0f, FADE_SECONDS)
               .SetEase(engine::Ease::Linear)
               .SetTarget(&GetSceneObject());
}

}  // namespace canopy
