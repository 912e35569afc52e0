#pragma once
// The analytics configuration, read from the text resource
// "analytics_configuration" (Resources/analytics_configuration.xml, root
// element "configuration"). Missing, it is the defaults.
//
// The environment keys and the hashing secret are kept for the service and
// never logged or written anywhere; this build sends nothing over the network.

#include <filesystem>
#include <optional>
#include <string>

namespace canopy {

struct AnalyticsConfiguration {
    static constexpr const char* RESOURCE_NAME = "analytics_configuration";
    static constexpr int DEVELOPMENT = 0;
    static constexpr int LIVE = 1;

    // Reads the resource under the Resources folder. A missing file gives the
    // defaults quietly; an unreadable one logs an error and gives the defaults.
    static AnalyticsConfiguration Load(const std::filesystem::path& resourcesFolder);
    // Nothing, with the reason in error, when the text is not such a document.
    static std::optional<AnalyticsConfiguration> Parse(const std::string& text, std::string& error);

    // "development" or "live", after the environment selector.
    const char* EnvironmentName() const { return Environment == LIVE ? "live" : "development"; }
    const std::string& EnvironmentKey() const { return Environment == LIVE ? EnvironmentKeyLive : EnvironmentKeyDev; }

    std::string EnvironmentKeyDev;
    std::string EnvironmentKeyLive;
    std::string CollectUrl;
    std::string EngageUrl;
    std::string HashSecret;
    int Environment = DEVELOPMENT;
    bool FromResource = false;
};

}  // namespace canopy
