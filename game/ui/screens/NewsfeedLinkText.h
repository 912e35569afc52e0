#pragma once
// Makes the links of a newsfeed article's rich text pressable: a click on a
// link hands its address to NewsfeedScreen::OpenLink, after checking once
// more that it is a short https address.

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace canopy {

class NewsfeedLinkText : public engine::Component, public engine::PointerHandler {
public:
    bool HandlesPress() const override { return true; }
    void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace canopy
