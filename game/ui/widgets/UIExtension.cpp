/*
 * Small helpers for the UI: image alpha, an immediate layout pass, and scrolling a view to a
 * target. ScrollTo measures after a forced layout, computes where the content must stand to centre
 * the target, then jumps or tweens there.
 */
#include "game/ui/widgets/UIExtension.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace canopy {

void UIExtension::SetAlpha(engine::UiImage& image, float alpha) { image.color.a = alpha; }

void UIExtension::ForceUpdateLayout(engine::LayoutGroup& group) { group.GetRuntime().Ui().LayoutNow(); }

void UIExtension::ScrollTo(engine::ScrollView& scrollView, engine::RectTransform& target, bool vertical,
                           float duration) {
    engine::RectTransform* content = scrollView.content.Get();
    engine::RectTransform* view = scrollView.Viewport();
    if (!content || !view) return;
    engine::Runtime& runtime = scrollView.GetRuntime();
    // Sizes and screen places read below would otherwise miss pending layout changes.
    runtime.Ui().LayoutNow();
    // Everything in the view's units, from the pivots' screen places.
    const engine::Vector2 scale = glm::max(view->ScreenScale(), engine::Vector2(1.0e-6f));
    const engine::Vector2 viewSize = view->Size();
    const engine::Vector2 contentSize = content->Size();
    engine::Vector2 offset = (content->ScreenOrigin() - target.ScreenOrigin()) / scale;
    float end = 0.0f;
    if (vertical) {
        // With a view 400 high and content 1000 high, an offset of 500 becomes 500 - 200 = 300,
        // inside the range 0 to 600. Content shorter than the view stays at 0.
        offset -= viewSize * 0.5f;
        end = glm::clamp(offset.y, 0.0f, std::max(0.0f, contentSize.y - viewSize.y));
    } else {
        // Horizontal positions run the other way: for the same sizes as widths, -500 becomes -300
        // in the range -600 to 0.
        offset += viewSize * 0.5f;
        end = glm::clamp(offset.x, std::min(0.0f, viewSize.x - contentSize.x), 0.0f);
    }
    engine::TweenManager& tweens = runtime.Tweens();
    engine::Handle<engine::RectTransform> moved(content);
    if (duration == 0.0f) {
        // A scroll still running would overwrite the jump in its next step.
        tweens.KillTweensOf(content->GetSceneObject());
        (vertical ? content->anchoredPosition.y : content->anchoredPosition.x) = end;
        return;
    }
    const int axis = vertical ? 1 : 0;
    // The tween holds a handle, not a pointer, so if the content is destroyed midway the getter
    // returns 0 and the setter does nothing. Its target is the content's object, which is how an
    // instant scroll finds and stops it.
    tweens.To([moved, axis] { return moved.Get() ? moved->anchoredPosition[axis] : 0.0f; },
              [moved, axis](float v) { if (moved.Get()) moved->anchoredPosition[axis] = v; }, end, duration)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(&content->GetSceneObject());
}

}  // namespace canopy
