#pragma once
// A fill bar whose fill follows a value within a range (tweened unless
// instant), optionally mirrored, rounded down, in an AnimatedIntText.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class UiImage;
}

namespace canopy {

class AnimatedIntText;

class AnimatedFiller : public engine::Component {
public:
    // authored
    engine::Handle<engine::UiImage> fillMask;
    engine::Handle<AnimatedIntText> intText;
    float duration = 0.2f;
    engine::Ease ease = engine::Ease::InOutSine;
    float startValue = 50.0f;
    bool clamp = true;

    float Value() const { return value; }
    float Min() const { return min; }
    void SetMin(float bound) { min = bound; }
    float Max() const { return max; }
    void SetMax(float bound) { max = bound; }
    void SetValue(float value, bool instant);
    void InitializeIfNeeded();
    // The share of the range a value fills, within 0..1 (0 for an empty range).
    static float Fraction(float value, float min, float max);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override { InitializeIfNeeded(); }

private:
    float value = 0.0f;
    float min = 0.0f;
    float max = 100.0f;
    bool isSet = false;
    engine::Tween fillTween;
};

}  // namespace canopy
