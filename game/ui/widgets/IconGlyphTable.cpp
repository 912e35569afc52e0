/*
 * Finds a sprite's glyph in a list loaded as an asset. Read checks the records as they load, and
 * GlyphOf searches them in order, remembering in reported which misses it has logged.
 */
#include "game/ui/widgets/IconGlyphTable.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

const IconGlyphTable* IconGlyphTable::Instance() {
    return engine::Runtime::Current().Assets().Load<IconGlyphTable>(RESOURCE_PATH);
}

const std::string& IconGlyphTable::GlyphOf(const std::string& sprite) const {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const std::string none;
    for (const Entry& entry : Glyphs)
        if (entry.Sprite == sprite) return entry.Glyph;
    // insert reports true only for a new name, so a sprite asked for again and again logs one
    // warning per table.
    if (reported.insert(sprite).second)
        engine::Log::Warning("UI: Resources/IconGlyphs names no glyph for the sprite '" + sprite + "'; showing a letter");
    return none;
}

void IconGlyphTable::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    std::set<std::string> named;
    reader.Records(data, "Glyphs", "a list of {\"Sprite\", \"Glyph\"} records", "a {\"Sprite\", \"Glyph\"} record",
                   Glyphs, [&](const nlohmann::json& record, const std::string& name, Entry& entry) {
                       entry.Sprite = reader.Value(record, "Sprite", "");
                       entry.Glyph = reader.Value(record, "Glyph", "");
                       // An incomplete record never enters named, so two records without a Sprite
                       // are not also reported as duplicates.
                       if (entry.Sprite.empty() || entry.Glyph.empty())
                           reader.Error(name, "needs both a Sprite and a Glyph");
                       else if (!named.insert(entry.Sprite).second)
                           reader.Error(name, "names the sprite '" + entry.Sprite + "' a second time");
                   });
}

}  // namespace canopy
