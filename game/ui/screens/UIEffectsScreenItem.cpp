/*
 * Animates one icon dropping over a world point. Play resets the picture, position and scale and
 * starts PlayRoutine, which fades the icon in, lets it fall while it shrinks and fades, and then
 * retires it. LateUpdate keeps the root over the world point while the tweens move the Visual
 * child, so the fall stays in place on a moving view. Items are reused, so Play has to clear what
 * an earlier run left behind.
 */
#include "game/ui/screens/UIEffectsScreenItem.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/WaitForTween.h"
#include "engine/ui/UiImage.h"
#include "game/core/ScreenHelper.h"
#include "game/economy/ItemType.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/ui/widgets/UiFlight.h"

namespace canopy {

namespace {

// The callbacks hold a handle, so an image destroyed midway reads as 0 and is not written. Naming
// the image as target lets KillTweens find the fade.
engine::Tween FadeTo(engine::TweenManager& tweens, engine::UiImage* image, float to, float duration) {
    engine::Handle<engine::UiImage> handle(image);
    return tweens
        .Fade([handle] { return handle.Get() ? handle->color.a : 0.0f; },
              [handle](float a) {
                  if (engine::UiImage* live = handle.Get()) live->color.a = a;
              },
              to, duration)
        .SetTarget(image);
}

}  // namespace

void UIEffectsScreenItem::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "startY", startY);
    context.Read(fields, "endY", endY);
    context.Read(fields, "randomOffsetXMax", randomOffsetXMax);
    context.ReferenceObject(fields, "retirementParent", retirementParent);
}

void UIEffectsScreenItem::Awake() {
    engine::SceneObject* visual = GetSceneObject().FindByPath("Visual");
    // Without a Visual child the root itself is animated.
    tweenTransform = visual ? visual : &GetSceneObject();
    image = tweenTransform->GetComponent<engine::UiImage>();
}

// Movement and scale are filed under the visual, the fade under the image, so both targets have to
// be cleared.
void UIEffectsScreenItem::KillTweens() {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    if (engine::SceneObject* visual = tweenTransform.Get()) tweens.KillTweensOf(*visual);
    if (engine::UiImage* icon = image.Get()) tweens.KillTweensOf(*icon);
}

void UIEffectsScreenItem::Play(const ItemType* itemType, engine::Vector3 point) {
    if (engine::UiImage* icon = image.Get()) {
        ItemIconStyle::Apply(icon, itemType ? itemType->Sprite : std::string());
        icon->color.a = 0.0f;
    }
    worldPosition = point;
    // Tweens from an earlier run must end before the start position and scale are set, or they
    // would overwrite them.
    KillTweens();
    if (engine::SceneObject* visual = tweenTransform.Get()) {
        // The sideways offset is drawn anew for each run, so icons dropped at the same point
        // spread out.
        const float x = GetRuntime().GetRandom().Range(-randomOffsetXMax, randomOffsetXMax);
        visual->localPosition = engine::Vector3(x, startY, 0.0f);
        visual->localScale = engine::Vector3(0.75f);
    }
    // Places the root at once, so the icon does not spend its first moment where the previous run
    // ended.
    LateUpdate();
    StopRoutine(playRoutine);
    playRoutine = StartRoutine(PlayRoutine());
}

void UIEffectsScreenItem::LateUpdate() {
    engine::Vector2 screen;
    // If the point cannot be projected to the screen, the root stays where it was.
    if (ScreenHelper::WorldToScreenPoint(worldPosition, screen)) UiFlight::PlaceAtScreenPoint(GetSceneObject(), screen);
}

engine::Routine UIEffectsScreenItem::PlayRoutine() {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    engine::SceneObject* visual = tweenTransform.Get();
    engine::UiImage* icon = image.Get();
    // With nothing to animate, the item is retired at once.
    if (!visual || !icon) {
        Retire();
        co_return;
    }
    // Not awaited: it grows from the 0.75 set in Play to full size during the equally long
    // fade-in.
    tweens.Scale(visual, 1.0f, 0.15f).SetTarget(visual);
    co_await engine::WaitForTween(FadeTo(tweens, icon, 1.0f, 0.15f));
    co_await engine::NextFrame{};
    // Only the height changes; the random x from Play is kept.
    tweens.MoveLocal(visual, engine::Vector3(visual->localPosition.x, endY, 0.0f), 0.4f)
        .SetEase(engine::Ease::InSine)
        .SetTarget(visual);
    tweens.Scale(visual, 0.0f, 0.4f).SetEase(engine::Ease::InSine).SetTarget(visual);
    // The fall and shrink last 0.4 seconds. The fade starts 0.15 seconds into them and takes 0.3,
    // so it ends at about 0.45, just after the icon has landed.
    co_await engine::WaitForSeconds{0.15f};
    co_await engine::WaitForTween(FadeTo(tweens, icon, 0.0f, 0.3f));
    co_await engine::WaitForSeconds{2.0f};
    Retire();
}

}  // namespace canopy
