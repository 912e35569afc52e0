/*
 * Rewrites article text in one pass from left to right. Render first evens out the quotation
 * marks, then cuts the text at each '<' and the next '>' and asks KeptTag for the form to output;
 * what KeptTag turns down is escaped instead. OpenTags lives for one Render call and ties closing
 * tags to earlier opening ones, which also tells Render what is left to close at the end.
 */
#include "game/services/NewsfeedRichText.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/RichText.h"

namespace canopy {

namespace {

// Strips one surrounding pair. The length check keeps a single quotation mark from counting as
// both ends.
std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
}

bool IsHexColor(std::string_view value) {
    // Seven characters are '#' and six digits, nine are '#' and eight digits: "#3F1C1C" passes,
    // "#FFF" does not.
    if ((value.size() != 7 && value.size() != 9) || value.front() != '#') return false;
    return std::all_of(value.begin() + 1, value.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Tags opened and kept so far: a closing tag passes only over one of these.
struct OpenTags {
    // Each counted link stands for two written tags, a color tag and the link tag inside it.
    int links = 0;
    int colors = 0;
};

// The kept form of one tag, or empty when it is not on the list.
std::string KeptTag(std::string_view tag, OpenTags& open) {
    // Closes both tags that a kept link opened, the inner one first. With no link open the result
    // is empty, and the caller shows the tag as text.
    if (tag == "</link>") return open.links > 0 ? (--open.links, "</link></color>") : "";
    if (tag == "</color>") return open.colors > 0 ? (--open.colors, "</color>") : "";
    constexpr std::string_view link = "<link=";
    if (tag.starts_with(link)) {
        const std::string address = NewsfeedRichText::SafeLink(tag.substr(link.size(), tag.size() - link.size() - 1));
        if (address.empty()) return {};
        ++open.links;
        return std::string("<color=") + NewsfeedRichText::LINK_COLOR + "><link=\"" + address + "\">";
    }
    constexpr std::string_view color = "<color=";
    if (tag.starts_with(color)) {
        const std::string value = Unquote(tag.substr(color.size(), tag.size() - color.size() - 1));
        if (IsHexColor(value)) return ++open.colors, "<color=" + value + ">";
    }
    return {};
}

void AppendEscaped(std::string& out, std::string_view text) {
    if (!text.empty()) out += engine::RichText::Escape(text);
}

std::string Straighten(std::string_view text) {
    constexpr std::string_view curly = "\xE2\x80\x9D";  // U+201D
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // Near the end substr returns a shorter piece, which cannot match, so no bounds check is
        // needed.
        if (text.substr(at, curly.size()) == curly) {
            out += '"';
            at += curly.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

}  // namespace

std::string NewsfeedRichText::SafeLink(std::string_view value) {
    const std::string address = Unquote(value);
    // The scheme alone is 8 characters long, so an address of that size names no host. Length is
    // measured after unquoting.
    if (address.size() > MAX_LINK_LENGTH || !address.starts_with("https://") || address.size() == 8) return {};
    // Render's output puts the address between quotation marks, so a quotation mark or angle
    // bracket in it could end the value or the tag early.
    const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '"' || c == '<' || c == '>' || c == '\\';
    });
    return clean ? address : std::string();
}

std::string NewsfeedRichText::Render(std::string_view articleText) {
    const std::string text = Straighten(articleText);
    std::string out;
    OpenTags open;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find('<', at);
        // Without a '<', close becomes npos too, so one test ends the loop both for no tag and for
        // a tag never finished; the rest is then escaped as text.
        const std::size_t close = start == std::string::npos ? start : text.find('>', start);
        if (close == std::string::npos) break;
        AppendEscaped(out, std::string_view(text).substr(at, start - at));
        // A tag runs from the first '<' to the next '>': in "a < b <color=#112233>" everything
        // from the first '<' is one unknown tag and shows as written.
        const std::string_view tag = std::string_view(text).substr(start, close - start + 1);
        const std::string kept = KeptTag(tag, open);
        if (kept.empty()) AppendEscaped(out, tag);
        out += kept;
        at = close + 1;
    }
    AppendEscaped(out, std::string_view(text).substr(std::min(at, text.size())));
    // Close what the feed left open, so nothing after the article is a link.
    for (; open.links > 0; --open.links) out += "</link></color>";
    for (; open.colors > 0; --open.colors) out += "</color>";
    return out;
}

}  // namespace canopy
