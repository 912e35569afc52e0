#pragma once
// One floating label: pops in, rises and fades out over 2 s above its world
// point, which it follows as the camera moves (late pass). The text is never
// read as markup. Its text object (the first text below it) is
// the animated part; the item itself only follows the point.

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

    Signal<LabelScreenItem*> FadedOutSignal;
    engine::Handle<engine::Text> labelText;
    engine::Vector3 worldPosition{0.0f};

    void OnSetup(const FloatingLabel& shown) override;
    void OnDispose() override {}

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Text* LabelText();
};

}  // namespace canopy
