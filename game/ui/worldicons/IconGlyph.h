#pragma once
// The text glyph of an icon, shown where its colour emoji cannot be drawn
// (no emoji font, ItemIconStyle::ShowGlyph): a symbol for the sprite name
// ("Icons/Inspect" -> "!"); a name without one of its own shows the first
// letter of its last part ("Icons/Items/Banana" -> "B").

#include <string>

namespace canopy {

class IconGlyph {
public:
    IconGlyph() = delete;
    static std::string Of(const std::string& spriteName);
};

}  // namespace canopy
