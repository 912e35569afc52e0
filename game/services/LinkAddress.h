#pragma once
// Which web addresses the game lets the player leave for: https only, at most
// MAX_LENGTH characters, with a host and no user part (the classic
// "https://trusted.example@elsewhere.example" disguise), and only the
// characters a web address may hold unescaped (no spaces, controls, quotes,
// angle brackets or non-ASCII letters that could pass for others).

#include <cstddef>
#include <string>

namespace canopy {

class LinkAddress {
public:
    // Long enough for the game's own pages; short enough for the alert to show whole.
    static constexpr std::size_t MAX_LENGTH = 200;

    // Empty when the address may be opened, else why not (for the log).
    static std::string RefusalOf(const std::string& url);
    static bool IsAllowed(const std::string& url) { return RefusalOf(url).empty(); }
};

}  // namespace canopy
