/*
 * Reads a list of named text styles from JSON and finds them by name. Read hands each record to
 * ReadStyle, which fills one Style and turns its list of flag names into a single bit mask.
 * Problems such as an unknown flag or an empty name are reported through the reader, and reading
 * goes on.
 */
#include "game/ui/widgets/TextStyleLibrary.h"

#include <array>
#include <utility>

#include "engine/assets/AssetReader.h"

namespace canopy {

namespace {

using Flag = TextStyleLibrary::FontStyles;

constexpr std::array<std::pair<const char*, Flag>, 8> FLAG_NAMES{{
    {"Normal", Flag::Normal},
    {"Bold", Flag::Bold},
    {"Italic", Flag::Italic},
    {"Underline", Flag::Underline},
    {"LowerCase", Flag::LowerCase},
    {"UpperCase", Flag::UpperCase},
    {"SmallCaps", Flag::SmallCaps},
    {"Strikethrough", Flag::Strikethrough},
}};

}  // namespace

// The match is exact, including case. "Normal" returns a flag whose value is 0, which differs from
// the empty result for an unknown name.
std::optional<TextStyleLibrary::FontStyles> TextStyleLibrary::FontStyleFromName(const std::string& name) {
    for (const auto& [text, flag] : FLAG_NAMES)
        if (name == text) return flag;
    return std::nullopt;
}

// With duplicate names the first in the list wins. The pointer leads into Styles, so adding or
// removing styles can leave it dangling.
const TextStyleLibrary::Style* TextStyleLibrary::Find(const std::string& name) const {
    for (const Style& style : Styles)
        if (style.Name == name) return &style;
    return nullptr;
}

void TextStyleLibrary::ReadStyle(const nlohmann::json& record, const std::string& name, Style& style,
                                 engine::AssetReader& reader) {
    reader.Read(record, "Name", style.Name);
    reader.Read(record, "Font", style.Font);
    reader.Read(record, "Material", style.Material);
    reader.ReadColor(record, "Color", style.Color);
    reader.Read(record, "Size", style.Size);
    reader.Read(record, "AutoSize", style.AutoSize);
    reader.Read(record, "SizeMin", style.SizeMin);
    reader.Read(record, "SizeMax", style.SizeMax);
    reader.Read(record, "WordWrapping", style.WordWrapping);
    reader.Read(record, "LineSpacing", style.LineSpacing);
    reader.Read(record, "IsNewGroup", style.IsNewGroup);
    std::vector<std::string> flags;
    reader.Read(record, "FontStyle", flags);
    // Flags combine by OR: "Bold" and "Underline" give 1 | 4 = 5, and "Normal" adds nothing. An
    // unknown name is reported and skipped while the others still count.
    for (const std::string& flag : flags) {
        if (const std::optional<FontStyles> known = FontStyleFromName(flag))
            style.FontStyle |= static_cast<std::uint32_t>(*known);
        else
            reader.Error(name + ".FontStyle", "names no font style '" + flag + "'");
    }
    if (style.Name.empty()) reader.Error(name, "needs a Name");
}

void TextStyleLibrary::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    reader.Records(data, "Styles", "a list of text style records", "a text style record", Styles,
                   [&reader](const nlohmann::json& record, const std::string& name, Style& style) {
                       ReadStyle(record, name, style, reader);
                   });
}

}  // namespace canopy
