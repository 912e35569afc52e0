#pragma once
// One floating label: pops in, rises and fades out over 2 s above its world
// point, which it follows as the camera moves (late pass). The text is never
// read as markup. Its text object (the first text below it) is
// the animated part; the item itself only follows the point, kept on the
// screen with room for the rise (the screen moves it in its late pass).

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class Text;
}

namespace canopy {

// What one label shows: its text over its world point.
struct FloatingLabel {
    std::string text;
    engine::Vector3 worldPosition{0.0f};

    bool operator==(const FloatingLabel&) const = default;
};

class LabelScreenItem : public Listwright::ContainerItem<FloatingLabel> {
public:
    static constexpr float LIFETIME = 2.0f;
    // How far the text rises above the item, in canvas units.
    static constexpr float RISE = 100.0f;

    Signal<LabelScreenItem*> FadedOutSignal;
    engine::Handle<engine::Text> labelText;
    engine::Vector3 worldPosition{0.0f};

    void OnSetup(const FloatingLabel& shown) override;
    void OnDispose() override {}

    // Moves the item to the world point's screen point, then as little as
    // needed to keep it and its rise on the screen; no lift.
    void FollowWorldPoint();
    // Where the text is drawn at this moment, relative to the parent's
    // bottom left in canvas units: x, y of the bottom left, width, height.
    engine::Vector4 ShownRect();
    // Shows the item the canvas units above where it follows its point.
    void SetLift(float units);

protected:
    void OnDestroy() override;

private:
    engine::Text* LabelText();

    // Where the item follows its point, on the screen.
    engine::Vector2 followedPosition{0.0f};
};

}  // namespace canopy
