/*
 * Turns a flag or a count into the badge's text and visibility, with the AnimatedWidget on the
 * same object doing the showing and hiding if there is one.
 */
#include "game/ui/widgets/AlertWidget.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/AnimatedWidget.h"

namespace canopy {

void AlertWidget::Awake() {
    // A field that is already set wins; the search is only the fallback.
    if (!counterTextField.Get()) counterTextField = GetSceneObject().GetComponentInChildren<engine::Text>(true);
}

AnimatedWidget* AlertWidget::Animation() const { return GetSceneObject().GetComponent<AnimatedWidget>(); }

void AlertWidget::SetCounterText(std::string text) {
    if (engine::Text* counter = counterTextField.Get()) counter->SetText(std::move(text));
}

void AlertWidget::SetNotification(bool active) {
    SetCounterText("!");
    SetActive(active);
}

void AlertWidget::SetNotificationCount(int count) {
    SetCounterText(std::to_string(count));
    SetActive(count != 0);
}

void AlertWidget::SetActive(bool active) {
    told = true;
    AnimatedWidget* animation = Animation();
    if (!animation) return GetSceneObject().SetActive(active);
    // Hiding what is hidden changes nothing, and settles a badge not yet laid out.
    if (!active) return animation->Hide(true);
    // Repeated calls on a visible badge stop here, so they do not restart its show tween.
    if (IsShowing()) return;
    GetSceneObject().SetActive(true);
    animation->Show();
}

void AlertWidget::Start() {
    // SetActive sets told, so a badge that was set before Start keeps the state it was given.
    if (!told) SetActive(false);
}

bool AlertWidget::IsShowing() const {
    if (!GetSceneObject().ActiveSelf()) return false;
    const AnimatedWidget* animation = Animation();
    return !animation || animation->IsShowing();
}

}  // namespace canopy
