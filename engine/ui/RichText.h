#pragma once
// The markup of rich text fields: <color=#RRGGBB(AA)>...</color> (also with
// the colour in quotes or as a name: white, black, red, green, blue,
// yellow, clear), <link="id">...</link> and <noparse>...</noparse>. Tags
// nest; anything else that looks like a tag is shown as written.
//
// Text from outside the game (names, downloaded text) goes into a rich
// field only through Escape, so it shows as written and never as markup.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    // None: the text's own colour.
    std::optional<Vector4> color;
    // Empty: not a link.
    std::string link;
};

class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view markup);
    // The text as one run, tags and all.
    static std::vector<TextRun> Plain(std::string_view text);
    // The text made safe to place in a rich field: shown exactly as given.
    static std::string Escape(std::string_view text);
    // What the markup shows, without its tags.
    static std::string Strip(std::string_view markup);
};

}  // namespace engine
