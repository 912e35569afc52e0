#pragma once
// Turns an article's text from the feed into markup for a rich text field.
// The feed is outside text, so only a few tags pass: <link=https://...> (an
// https address, capped in length, shown in bold-looking dark brown) with
// </link>, and <color=#RRGGBB> with </color>. Every other tag, and any text
// between, is escaped and shows as written. A right double quotation mark
// becomes a plain one, as the feed's authors write their links with either.

#include <cstddef>
#include <string>
#include <string_view>

namespace canopy {

class NewsfeedRichText {
public:
    static constexpr std::size_t MAX_LINK_LENGTH = 512;
    static constexpr const char* LINK_COLOR = "#3F1C1C";

    static std::string Render(std::string_view articleText);
    // The address of a link tag's value when it may be kept, else empty.
    static std::string SafeLink(std::string_view value);
};

}  // namespace canopy
