// Which addresses the game leaves for: https ones of a sane length and
// shape, and nothing that runs, reads files or dresses up as another site.

#include <gtest/gtest.h>

#include <string>

#include "game/services/LinkAddress.h"

namespace {

using canopy::LinkAddress;

// Runs one table of addresses through both functions of LinkAddress. Near twins show where a rule
// ends: '@' is refused in the host part but allowed in the path, and a punycode host passes while
// the same kind of name in raw UTF-8 bytes does not.
TEST(LinkAddressTest, OnlyWellFormedHttpsAddressesAreOpened) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // Prefix for the two length cases. It is 23 characters long, so MAX_LENGTH - 23 letters give
    // an address of exactly MAX_LENGTH, which is allowed; one letter more is refused.
    const std::string host = "https://canopy.example/";
    for (const Case& c : {
             Case{"https://canopy.example", true},
             Case{"HTTPS://canopy.example/news?id=7&lang=de#top", true},
             Case{"https://canopy.example:8443/a%20b/(c)", true},
             Case{host + std::string(LinkAddress::MAX_LENGTH - host.size(), 'a'), true},
             Case{host + std::string(LinkAddress::MAX_LENGTH - host.size() + 1, 'a'), false},
             Case{"http://canopy.example", false},
             Case{"javascript:alert(1)", false},
             Case{"file:///etc/passwd", false},
             Case{"ftp://canopy.example", false},
             Case{"https:canopy.example", false},
             Case{" https://canopy.example", false},
             Case{"", false},
             Case{"https://", false},
             Case{"https:///path", false},
             Case{"https://:443/", false},
             Case{"https://canopy.example@elsewhere.example/", false},
             Case{"https://canopy.example/a@b", true},
             Case{"https://canopy.example/a b", false},
             Case{"https://canopy.example/\n", false},
             Case{"https://canopy.example/<color=#FF0000>x", false},
             Case{"https://canopy.example/\"x", false},
             Case{"https://canopy.example/$(reboot);`id`", false},
             Case{"https://xn--cnpy-0qa.example/", true},
             Case{"https://c\xC3\xA1nopy.example/", false},
         }) {
        // The message shows at most 60 characters, which keeps the two very long addresses from
        // flooding the output.
        EXPECT_EQ(LinkAddress::IsAllowed(c.url), c.allowed) << "'" << c.url.substr(0, 60) << "'";
        // Both functions must agree: the refusal text is empty exactly when the address is
        // allowed.
        EXPECT_EQ(LinkAddress::RefusalOf(c.url).empty(), c.allowed) << "a refusal says why";
    }
}

}  // namespace
