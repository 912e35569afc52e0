#pragma once
// The rain countdown of the HUD: the time left until the next rain and a bar
// that fills over the dry part of the cycle; full, with the raining text,
// while it rains.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class RainWidget : public engine::Component {
public:
    // The fill for the seconds left until rain, within [0, 1].
    static float Fill(float secondsTillRain);

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();

    bool bound = false;
    engine::Handle<engine::UiImage> progressImage;
    engine::Handle<engine::Text> progressTextField;
};

}  // namespace canopy
