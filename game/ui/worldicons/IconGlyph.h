#pragma once
// The game has no picture files: an icon is a coloured shape with a glyph
// on it. The glyph stands for the sprite name ("Icons/Inspect" -> "!"); a
// name without one of its own shows the first letter of its last part
// ("Icons/Items/Banana" -> "B").

#include <string>

namespace canopy {

class IconGlyph {
public:
    IconGlyph() = delete;
    static std::string Of(const std::string& spriteName);
};

}  // namespace canopy
