/*
 * Animates one label's text and keeps its item at a point of the world. The two motions stay
 * apart: tweens move, scale and fade the text object, while the item's anchored position belongs
 * to FollowWorldPoint and SetLift. ShownRect joins them again into the rectangle the screen uses
 * to keep labels apart. The end of the last scale tween raises FadedOutSignal.
 */
#include "game/ui/screens/LabelScreenItem.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/worldicons/WorldPointPlacement.h"

namespace canopy {

engine::Text* LabelScreenItem::LabelText() {
    if (!labelText.Get()) labelText = GetSceneObject().GetComponentInChildren<engine::Text>(true);
    return labelText.Get();
}

void LabelScreenItem::OnSetup(const FloatingLabel& shown) {
    worldPosition = shown.worldPosition;
    const std::string& text = shown.text;
    engine::Text* label = LabelText();
    if (label) {
        engine::SceneObject& object = label->GetSceneObject();
        engine::TweenManager& tweens = GetRuntime().Tweens();
        label->rich = false;
        label->SetText(text);
        label->color = engine::Vector4(1.0f, 1.0f, 1.0f, 0.0f);
        object.localScale = engine::Vector3(0.0f);
        tweens.Scale(&object, 1.0f, 0.25f).SetEase(engine::Ease::OutBack);
        const engine::Vector3 start = object.localPosition;
        // The shrink below ends at 1.6 + 0.4 = 2.0 s, so the label has faded out before this 2.5 s
        // rise reaches its end.
        tweens.MoveLocal(&object, engine::Vector3(start.x, 100.0f, start.z), 2.5f).SetEase(engine::Ease::OutSine);
        const auto getter = [label] { return label->Alpha(); };
        const auto setter = [label](float alpha) { label->SetAlpha(alpha); };
        // The fades work through the two lambdas; SetTarget ties them to the text object, so that
        // the kill by object in OnDestroy reaches them too.
        tweens.Fade(getter, setter, 1.0f, 0.1f).SetTarget(&object);
        tweens.Fade(getter, setter, 0.0f, 0.2f).SetDelay(1.6f).SetTarget(&object);
        tweens.Scale(&object, 0.0f, 0.4f).SetDelay(1.6f).OnComplete([this] { FadedOutSignal.Dispatch(this); });
    }
    FollowWorldPoint();
}

void LabelScreenItem::FollowWorldPoint() {
    engine::SceneObject& item = GetSceneObject();
    auto* rect = item.GetComponent<engine::RectTransform>();
    if (!WorldPointPlacement::Place(item, worldPosition)) {
        // Without a placement the item returns to its last followed position, which also takes off
        // the lift of the frame before.
        if (rect) rect->anchoredPosition = followedPosition;
        return;
    }
    const engine::SceneObject* parent = item.Parent();
    const auto* area = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !area) return;
    const engine::Vector2 size = rect->sizeDelta;
    const engine::Vector2 room = area->Size();
    const engine::Vector2 low = size * rect->pivot;
    // With size 200 by 40, pivot 0.5 and room 1000 by 600, low is (100, 20) and high is (900,
    // 480): the 100 units of the rise come off the top.
    const engine::Vector2 high = room - size * (engine::Vector2(1.0f) - rect->pivot) - engine::Vector2(0.0f, RISE);
    // A label wider than the screen keeps its centre on it.
    followedPosition = glm::clamp(rect->anchoredPosition, glm::min(low, high), glm::max(low, high));
    rect->anchoredPosition = followedPosition;
}

engine::Vector4 LabelScreenItem::ShownRect() {
    const auto* rect = GetSceneObject().GetComponent<engine::RectTransform>();
    if (!rect) return engine::Vector4(0.0f);
    const engine::Text* label = LabelText();
    const float rise = label ? label->GetSceneObject().localPosition.y : 0.0f;
    const engine::Vector2 corner = rect->anchoredPosition - rect->sizeDelta * rect->pivot + engine::Vector2(0.0f, rise);
    return engine::Vector4(corner, rect->sizeDelta);
}

// Counts from followedPosition, not from the present position, so the lifts of successive frames
// do not add up.
void LabelScreenItem::SetLift(float units) {
    if (auto* rect = GetSceneObject().GetComponent<engine::RectTransform>())
        rect->anchoredPosition = followedPosition + engine::Vector2(0.0f, units);
}

void LabelScreenItem::OnDestroy() {
    // The tweens' callbacks hold raw pointers to the label and to this item, so they must not
    // outlive it.
    if (engine::Text* label = labelText.Get()) GetRuntime().Tweens().KillTweensOf(label->GetSceneObject());
}

}  // namespace canopy
