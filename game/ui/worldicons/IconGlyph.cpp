/*
 * Picks a short text for a sprite name by looking up its last path part in a fixed table.
 */
#include "game/ui/worldicons/IconGlyph.h"

#include <array>
#include <utility>

namespace canopy {

std::string IconGlyph::Of(const std::string& spriteName) {
    static const std::array<std::pair<const char*, const char*>, 7> glyphs{{
        {"Inspect", "!"},
        {"Water", "\xE2\x89\x88"},          // ≈
        {"Retire", "\xE2\x9C\x95"},         // ✕
        {"Checkmark", "\xE2\x9C\x93"},      // ✓
        {"CheckmarkGrayed", "\xE2\x9C\x93"},
        {"Experience", "XP"},
        {"Encyclopedia", "?"},
    }};
    // A name without a slash is used whole, while one ending in a slash leaves an empty part and
    // so gives an empty glyph.
    const std::size_t slash = spriteName.rfind('/');
    const std::string last = slash == std::string::npos ? spriteName : spriteName.substr(slash + 1);
    for (const auto& [name, glyph] : glyphs)
        if (last == name) return glyph;
    return last.empty() ? std::string() : last.substr(0, 1);
}

}  // namespace canopy
