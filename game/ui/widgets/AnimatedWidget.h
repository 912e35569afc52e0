#pragma once
// A piece of the interface that appears and disappears with a short tween:
// it records the pose it was authored in (the start pose) and tweens between
// it and a hidden pose made of its authored offsets (scale, opacity, fill,
// position, anchored position, collapsed size). Hiding never deactivates
// the object. A tweened Show waits one frame first.
//
// Its statics are the callers' way to the input lock (game/core/InputLock).

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "game/core/IAnimatingWidget.h"
#include "game/core/InputLock.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class SceneObject;
class UiImage;
}  // namespace engine

namespace canopy {

class AnimatedWidget : public engine::Component, public IAnimatingWidget {
public:
    // authored
    bool ShowOnEnable = true;
    bool PreventShowAnimationOnFastReenable = false;
    bool DisableInteractions = true;
    std::string showSound;
    std::string hideSound;
    engine::Handle<engine::SceneObject> TargetOverride;
    float ShowDuration = 0.2f;
    float ShowDelay = 0.0f;
    engine::Ease ShowEase = engine::Ease::OutBack;
    float HideDuration = 0.1f;
    float HideDelay = 0.0f;
    engine::Ease HideEase = engine::Ease::InSine;
    float HideScale = 1.0f;
    float HideOpacity = 1.0f;
    float HideFill = 1.0f;
    engine::Vector3 HideOffset{0.0f};
    engine::Vector2 HideAnchoredOffset{0.0f};
    bool HideAnchorSizeX = false;
    bool HideAnchorSizeY = false;

    // Tweened unless instant, or the duration is 0 or less.
    void Show(bool instant = false);
    void Hide(bool instant = false);
    bool IsShowing() const { return isShowing; }
    float StartOpacity = 1.0f;

    // the input lock
    static void AddAnimating(const IAnimatingWidget* widget) { InputLock::Add(widget); }
    static void RemoveAnimating(const IAnimatingWidget* widget) { InputLock::Remove(widget); }
    static void AddAnimating(const std::string& key) { InputLock::Add(key); }
    static void RemoveAnimating(const std::string& key) { InputLock::Remove(key); }
    static bool IsAnimating() { return InputLock::IsLocked(); }
    static const std::vector<const IAnimatingWidget*>& AnimatingWidgets() { return InputLock::Widgets(); }
    static const std::vector<std::string>& OtherAnimators() { return InputLock::Keys(); }
    // Empties the lock (a fresh start of the game scene).
    static void ClearAnimating() { InputLock::Clear(); }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::SceneObject& Target() const;
    void Initialize();
    void StopShowWait();
    void KillTweens();
    // Per axis: the start size where a collapse flag is set, else the current one.
    engine::Vector2 ShownSize() const;
    engine::Vector2 HiddenSize() const;
    // What the target looks like shown or hidden.
    struct Pose {
        engine::Vector3 localPosition;
        engine::Vector2 anchoredPosition;
        float opacity;
        float fill;
        engine::Vector2 sizeDelta;
        float scale;
    };
    Pose ShownPose() const;
    Pose HiddenPose() const;
    // Only what the hidden pose changes is set; a fade always when asked.
    void ApplyPose(const Pose& pose, bool fadeAlways);
    void TweenToPose(const Pose& pose, float duration, float delay, engine::Ease ease, const std::string& sound);
    void SetAnchoredPosition(engine::Vector2 position);
    void SetOpacity(float opacity);
    static void PlaySound(const std::string& path);

    bool isShowing = false;
    bool isInitialized = false;
    engine::Vector3 startLocalPosition{0.0f};
    engine::Vector2 startAnchoredPosition{0.0f};
    engine::Handle<engine::UiImage> fadeImage;
    engine::Handle<engine::CanvasGroup> fadeCanvasGroup;
    float startFill = 1.0f;
    engine::Handle<engine::RectTransform> sizeDeltaTransform;
    engine::Vector2 startSizeDelta{0.0f};
    engine::RoutineHandle showFrameDelayRoutine;
    engine::RoutineHandle disableTrackRoutine;
    bool isDisabledLongEnough = true;

};

}  // namespace canopy
