/*
 * Shows an arrow over a decoration once a press has lasted long enough, and keeps it over that
 * decoration frame by frame. Setup names the decoration, OnShow restarts the timer with the arrow
 * transparent, and LateUpdate counts up until Reveal starts the fade and the stretch. A camera
 * drag hides the screen before or after the reveal.
 */
#include "game/ui/screens/DecorationDragArrowScreen.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/worldicons/WorldPointPlacement.h"
#include "game/views/DecorationView.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

namespace {

bool CameraDragging() { return CameraView::Exists() && CameraView::Instance()->IsDragging; }

}  // namespace

void DecorationDragArrowScreen::BindNodes(engine::UiBinder& bind) {
    arrowContainer = bind.Node("ArrowContainer");
    arrow = bind.Node("ArrowContainer/Arrow");
    canvasGroup = bind.Get<engine::CanvasGroup>("ArrowContainer");
}

// Places the container at once, so it does not wait at an earlier decoration's spot until the next
// LateUpdate.
void DecorationDragArrowScreen::Setup(DecorationView& decoration) {
    view = &decoration;
    Follow();
}

void DecorationDragArrowScreen::OnShow() {
    GetSceneObject().SetActive(true);
    shownFor = 0.0f;
    revealed = false;
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0.0f;
}

void DecorationDragArrowScreen::OnHide() {
    if (engine::SceneObject* stretched = arrow.Get()) GetRuntime().Tweens().KillTweensOf(*stretched);
    revealed = false;
    GetSceneObject().SetActive(false);
}

// Right after Reveal the alpha is still 0, so this turns true only when the fade has made its
// first step.
bool DecorationDragArrowScreen::IsArrowVisible() const {
    const engine::CanvasGroup* group = canvasGroup.Get();
    return IsShowing() && revealed && group && group->alpha > 0.0f;
}

void DecorationDragArrowScreen::LateUpdate() {
    if (!IsShowing()) return;
    // Tested before the time is added, so a drag that begins in the frame where the delay runs out
    // does not reveal the arrow.
    if (CameraDragging()) {
        Hide();
        return;
    }
    // At 0.06 s a frame the sum goes 0.06, 0.12, 0.18, and the third frame passes the 0.15 s
    // delay. The revealed flag then keeps later frames from starting the tweens again.
    shownFor += GetRuntime().Time().DeltaTime();
    if (!revealed && shownFor >= REVEAL_DELAY) Reveal();
    Follow();
}

void DecorationDragArrowScreen::Reveal() {
    revealed = true;
    engine::TweenManager& tweens = GetRuntime().Tweens();
    if (engine::CanvasGroup* group = canvasGroup.Get())
        tweens.Fade([group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; }, 1.0f, FADE_SECONDS)
            .SetTarget(&GetSceneObject());
    if (engine::SceneObject* stretched = arrow.Get()) {
        // An older stretch is ended first, or two tweens would write the same scale. The arrow
        // then grows from 0.4 of its height, and OutBack carries it a little past full size before
        // it settles.
        tweens.KillTweensOf(*stretched);
        stretched->localScale = engine::Vector3(1.0f, 0.4f, 1.0f);
        tweens.Scale(stretched, engine::Vector3(1.0f), STRETCH_SECONDS).SetEase(engine::Ease::OutBack);
    }
}

// If the decoration is gone, the container keeps its last place.
void DecorationDragArrowScreen::Follow() {
    const DecorationView* decoration = view.Get();
    engine::SceneObject* container = arrowContainer.Get();
    if (decoration && container) WorldPointPlacement::Place(*container, decoration->GetSceneObject().WorldPosition());
}

}  // namespace canopy
