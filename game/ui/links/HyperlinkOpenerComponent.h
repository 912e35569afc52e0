#pragma once
// Opens the links of a rich text: a click on a link asks before opening its
// id as the address (ExternalLinks); a click beside the links does nothing.
// The text is the one on the same object.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class Text;
}

namespace canopy {

class HyperlinkOpenerComponent : public engine::Component, public engine::PointerHandler {
public:
    void Awake() override;
    bool HandlesPress() const override { return true; }
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    engine::Handle<engine::Text> textField;
};

}  // namespace canopy
