#include "game/ui/screens/LabelScreenItem.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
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
        tweens.MoveLocal(&object, engine::Vector3(start.x, 100.0f, start.z), 2.5f).SetEase(engine::Ease::OutSine);
        const auto getter = [label] { return label->Alpha(); };
        const auto setter = [label](float alpha) { label->SetAlpha(alpha); };
        tweens.Fade(getter, setter, 1.0f, 0.1f).SetTarget(&object);
        tweens.Fade(getter, setter, 0.0f, 0.2f).SetDelay(1.6f).SetTarget(&object);
        tweens.Scale(&object, 0.0f, 0.4f).SetDelay(1.6f).OnComplete([this] { FadedOutSignal.Dispatch(this); });
    }
    WorldPointPlacement::Place(GetSceneObject(), worldPosition);
}

void LabelScreenItem::LateUpdate() { WorldPointPlacement::Place(GetSceneObject(), worldPosition); }

void LabelScreenItem::OnDestroy() {
    if (engine::Text* label = labelText.Get()) GetRuntime().Tweens().KillTweensOf(label->GetSceneObject());
}

}  // namespace canopy
