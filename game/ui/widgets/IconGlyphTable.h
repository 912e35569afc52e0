#pragma once
// Which colour emoji stands for each sprite name: the game draws its icons
// from the colour emoji font, so an asset's sprite ("Icons/Items/Stone")
// is looked up here for its glyph ("🪨"). Authored once as the resource
// "IconGlyphs"; a sprite named twice or without a glyph is an authoring
// error, and the content check holds every item, character and animal to
// a glyph the font draws.

#include <set>
#include <string>
#include <vector>

#include "game/core/SerializableType.h"

namespace canopy {

class IconGlyphTable : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "IconGlyphs";

    struct Entry {
        std::string Sprite;
        std::string Glyph;
    };

    // The loaded table, or none (with an error) when the resource is missing.
    static const IconGlyphTable* Instance();

    std::vector<Entry> Glyphs;

    // The glyph of the sprite name; empty (said once per name) when the
    // table names none.
    const std::string& GlyphOf(const std::string& sprite) const;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    mutable std::set<std::string> reported;
};

}  // namespace canopy
