/*
 * Decides from the text alone whether an address may be fetched, and words the refusal if not.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string HttpClient::RefusalOf(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    const bool https = url.size() > scheme.size() &&
                       std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                           return a == std::tolower(static_cast<unsigned char>(b));
                       });
    if (!https) return "only https addresses are fetched, not \"" + url.substr(0, 64) + "\"";
    const bool control = std::any_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes above 0x7f could be negative where char is signed, and would
        // count as control characters.
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
    });
    if (control) return "the address holds spaces or control characters";
    return {};
}

}  // namespace engine
