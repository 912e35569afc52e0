#pragma once
// An integer text that counts to each new value instead of jumping: a
// tween from the number shown to the new one, a tick sound (a copy of a
// sound template, Audio::PlaySound) at most every
// minimalTimeBetweenChangeSound while it counts, and optionally a change
// popup beside it (the rise with a plus sign, or the fall). A text whose
// object is inactive jumps, without popup.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/IAnimatingWidget.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace canopy {

class AnimatedIntTextDelta;

class AnimatedIntText : public engine::Component, public IAnimatingWidget {
public:
    // authored
    bool DeltaTextEnabled = true;
    engine::Handle<AnimatedIntTextDelta> animatedIncrement;
    engine::Handle<AnimatedIntTextDelta> animatedDecrement;
    // the tick: a sound template (an inactive object with an audio source), or none
    engine::Handle<engine::AudioSource> changeSound;
    float duration = 0.2f;
    float delay = 0.0f;
    engine::Ease ease = engine::Ease::OutSine;
    int startValue = 0;
    bool preventInteractionWhileAnimating = false;
    bool abbreviate = false;
    int preferredNumberCount = 4;
    float minimalTimeBetweenChangeSound = 0.02f;
    // the label; none: the one on this object
    engine::Handle<engine::Text> text;

    int Value() const { return targetValue; }
    void SetValue(int value);
    void HardSetValue(int value);
    const std::string& Prefix() const { return prefix; }
    void SetPrefix(std::string value);
    const std::string& Postfix() const { return postfix; }
    void SetPostfix(std::string value);
    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }
    int VisualValue() const { return visualValue; }
    bool IsSet() const { return isSet; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Render(int value);
    void OnCountStep(int value);
    void RequestChangeSound();
    void StopCounting();
    void PlayDelta(int amount);

    std::string prefix;
    std::string postfix;
    bool isSet = false;
    int visualValue = 0;
    int targetValue = 0;
    double timeLastChangeSound = -1.0e9;
    engine::Tween countTween;
};

}  // namespace canopy
