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
};

}  // namespace canopy
