/*
 * Turns markup into a flat list of runs, each with one colour and one link, and wraps outside text
 * so that it comes through that parse unchanged. Run walks the text once, handing each '<' to Tag
 * and other characters to Append. Tag keeps a stack of open colours and one of open links, and
 * Append styles new text from their tops. Strip uses the same parse, so it drops exactly the tags
 * that Parse honours.
 */
#include "engine/ui/RichText.h"

#include "engine/render/Color.h"

namespace engine {
namespace {

constexpr std::string_view NOPARSE_OPEN = "<noparse>";
constexpr std::string_view NOPARSE_CLOSE = "</noparse>";

std::string_view Unquote(std::string_view value) {
    // Two characters are required so that a lone quote does not count as both opening and closing.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<Vector4> NamedColor(std::string_view name) {
    if (name == "white") return Vector4(1.0f);
    if (name == "black") return Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    if (name == "red") return Vector4(1.0f, 0.0f, 0.0f, 1.0f);
    if (name == "green") return Vector4(0.0f, 1.0f, 0.0f, 1.0f);
    if (name == "blue") return Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    if (name == "yellow") return Vector4(1.0f, 0.92f, 0.016f, 1.0f);
    if (name == "clear") return Vector4(0.0f);
    return Color::FromHex(name);
}

class Parser {
public:
    explicit Parser(std::string_view text) : text(text) {}

    std::vector<TextRun> Run() {
        std::size_t at = 0;
        while (at < text.size()) {
            // On success Tag has already moved the position past the tag; on failure it leaves it
            // alone, and the '<' is appended as ordinary text.
            if (text[at] == '<' && Tag(at)) continue;
            Append(std::string_view(&text[at], 1));
            ++at;
        }
        return std::move(runs);
    }

private:
    // Consumes the tag at `at` when it is one we know.
    bool Tag(std::size_t& at) {
        // The nearest '>' ends the tag. In "a < b <color=red>" the first try reads " b
        // <color=red", which is unknown, so only that '<' is shown and the scan still reaches the
        // real tag.
        const std::size_t end = text.find('>', at);
        if (end == std::string_view::npos) return false;
        const std::string_view tag = text.substr(at + 1, end - at - 1);
        if (tag == "noparse") {
            const std::size_t close = text.find(NOPARSE_CLOSE, end + 1);
            // Without a closing tag, the rest of the text is protected.
            const std::size_t stop = close == std::string_view::npos ? text.size() : close;
            Append(text.substr(end + 1, stop - end - 1));
            at = close == std::string_view::npos ? text.size() : close + NOPARSE_CLOSE.size();
            return true;
        }
        if (tag.starts_with("color=")) {
            const auto color = NamedColor(Unquote(tag.substr(6)));
            if (!color) return false;
            colors.push_back(*color);
        } else if (tag == "/color") {
            // A closing tag with nothing open is shown as written. Colours and links have separate
            // stacks, so their tags may overlap without being properly nested.
            if (colors.empty()) return false;
            colors.pop_back();
        } else if (tag.starts_with("link=")) {
            links.emplace_back(Unquote(tag.substr(5)));
        } else if (tag == "/link") {
            if (links.empty()) return false;
            links.pop_back();
        } else {
            return false;
        }
        at = end + 1;
        return true;
    }

    void Append(std::string_view piece) {
        if (piece.empty()) return;
        std::optional<Vector4> color;
        if (!colors.empty()) color = colors.back();
        const std::string link = links.empty() ? std::string() : links.back();
        // Run appends one character at a time, so equal neighbours must be joined here:
        // "ab<color=red>c</color>" gives two runs, "ab" and "c", rather than three.
        if (runs.empty() || runs.back().color != color || runs.back().link != link) runs.push_back({{}, color, link});
        runs.back().text.append(piece);
    }

    std::string_view text;
    std::vector<TextRun> runs;
    std::vector<Vector4> colors;
    std::vector<std::string> links;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup) { return Parser(markup).Run(); }

std::vector<TextRun> RichText::Plain(std::string_view text) {
    if (text.empty()) return {};
    return {TextRun{std::string(text), std::nullopt, {}}};
}

std::string RichText::Escape(std::string_view text) {
    // A closing noparse inside would end the protection early: split it so
    // it no longer reads as one, outside any protected stretch.
    std::string result(NOPARSE_OPEN);
    // For "a</noparse>b" this builds "<noparse>a<</noparse><noparse>/noparse>b</noparse>", whose
    // two protected stretches, "a<" and "/noparse>b", join up again when parsed.
    std::size_t at = 0;
    while (true) {
        const std::size_t found = text.find(NOPARSE_CLOSE, at);
        if (found == std::string_view::npos) break;
        result.append(text.substr(at, found - at));
        result.append("<");
        result.append(NOPARSE_CLOSE);
        result.append(NOPARSE_OPEN);
        result.append(NOPARSE_CLOSE.substr(1));
        at = found + NOPARSE_CLOSE.size();
    }
    result.append(text.substr(at));
    result.append(NOPARSE_CLOSE);
    return result;
}

std::string RichText::Strip(std::string_view markup) {
    std::string result;
    for (const TextRun& run : Parse(markup)) result += run.text;
    return result;
}

}  // namespace engine
