#pragma once
// The interface's named text looks (titles, body text, counters, hints),
// authored once as the resource "TextStyles" so that screens made later
// match the ones before: font, colour, size, wrapping. The game itself
// reads no style at run time; the templates copy them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/SerializableType.h"

namespace canopy {

class TextStyleLibrary : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "TextStyles";

    // Flags; a style may combine several.
    enum class FontStyles : std::uint32_t {
        Normal = 0,
        Bold = 1,
        Italic = 2,
        Underline = 4,
        LowerCase = 8,
        UpperCase = 16,
        SmallCaps = 32,
        Strikethrough = 64,
    };
    static std::optional<FontStyles> FontStyleFromName(const std::string& name);

    struct Style {
        std::string Name;
        std::string Font;
        std::string Material;
        std::uint32_t FontStyle = 0;
        engine::Vector4 Color{1.0f};
        int Size = 0;
        bool AutoSize = false;
        int SizeMin = 0;
        int SizeMax = 0;
        bool WordWrapping = false;
        int LineSpacing = 0;
        bool IsNewGroup = false;

        bool Has(FontStyles flag) const { return (FontStyle & static_cast<std::uint32_t>(flag)) != 0; }
    };

    std::vector<Style> Styles;

    // The style of the name, or none.
    const Style* Find(const std::string& name) const;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    static void ReadStyle(const nlohmann::json& record, const std::string& name, Style& style,
                          engine::AssetReader& reader);
};

}  // namespace canopy
