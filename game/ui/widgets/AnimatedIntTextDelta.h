#pragma once
// The small change text beside a counting number: "+5" or "-3" that fades
// out while it drifts to endOffset (50 units down by default).

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/IAnimatingWidget.h"

namespace engine {
class Text;
}

namespace canopy {

class AnimatedIntTextDelta : public engine::Component, public IAnimatingWidget {
public:
    // authored
    engine::Handle<engine::Text> text;  // none: the one on this object
    bool preventInteractionWhileAnimating = false;
    engine::Vector2 endOffset{0.0f, -50.0f};
    float incrementDuration = 0.5f;
    float decrementDuration = 0.5f;

    // Plays the popup for the amount, then runs the action.
    void Animate(int amount, std::function<void()> onDone);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween fade;
    engine::Tween move;
};

}  // namespace canopy
