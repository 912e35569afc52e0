#pragma once
// The few build facts the game reads, with their types. Values are read
// again at every call.

#include <string>

namespace canopy {

class BuildParameters {
public:
    static constexpr const char* BuildVersion = "1.4.7";
    // The title of the game's notifications.
    static constexpr const char* ProductName = "Canopy";

    static int BuildNumber();
    static bool DebugBuild();
    static std::string BundleIdentifier();
    // The game's web server (newsfeed, tree counter), an https address set
    // when the program is built (CANOPY_WEB_SERVER), and the certificate
    // authorities it is checked against (CANOPY_WEB_CA_BUNDLE; empty: the
    // system's).
    static std::string WebServerAddress();
    static std::string WebCaBundlePath();
};

}  // namespace canopy
