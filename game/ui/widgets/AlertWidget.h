#pragma once
// The small "!" or number badge over a button or tile. It pops in with its
// AnimatedWidget's show tween and vanishes at once; without one it is simply
// shown and hidden. Its counter is the first text at or below it (badges
// sit in list tiles that are copied, where authored paths do not reach).

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace canopy {

class AnimatedWidget;

class AlertWidget : public engine::Component {
public:
    engine::Handle<engine::Text> counterTextField;

    // "!" while active.
    void SetNotification(bool active);
    // The count; hidden at 0.
    void SetNotificationCount(int count);
    void SetActive(bool active);
    bool IsShowing() const;

protected:
    void Awake() override;
    // A badge nobody has set up yet starts hidden.
    void Start() override;

private:
    AnimatedWidget* Animation() const;
    void SetCounterText(std::string text);

    bool told = false;
};

}  // namespace canopy
