/*
 * Checks a web address step by step and returns the first reason to refuse it, or empty text when
 * every check passes.
 */
#include "game/services/LinkAddress.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace canopy {
namespace {

constexpr std::string_view SCHEME = "https://";
// RFC 3986's unreserved, reserved and percent characters.
constexpr std::string_view PUNCTUATION = "-._~:/?#[]@!$&'()*+,;=%";

bool StartsWithScheme(const std::string& url) {
    if (url.size() < SCHEME.size()) return false;
    return std::equal(SCHEME.begin(), SCHEME.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool IsAddressCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // The ASCII test comes first because std::isalnum follows the locale and could accept accented
    // letters.
    return byte < 0x80 && (std::isalnum(byte) || PUNCTUATION.find(c) != std::string_view::npos);
}

}  // namespace

std::string LinkAddress::RefusalOf(const std::string& url) {
    if (!StartsWithScheme(url)) return "only https addresses are opened";
    if (url.size() > MAX_LENGTH) return "longer than " + std::to_string(MAX_LENGTH) + " characters";
    if (!std::all_of(url.begin(), url.end(), IsAddressCharacter)) return "holds a character no web address holds";
    // An @ after the first slash, question mark or hash belongs to the path or query and is
    // allowed. When none of these is found, the huge count makes substr take the rest.
    const std::string authority = url.substr(SCHEME.size(), url.find_first_of("/?#", SCHEME.size()) - SCHEME.size());
    if (authority.find('@') != std::string::npos) return "names a user before its host";
    if (authority.empty() || authority.front() == ':') return "names no host";
    return {};
}

}  // namespace canopy
