/*
 * Turns the analytics XML resource into a configuration value. Load finds and reads the file and
 * hands its text to Parse, which either fills in a configuration or gives a reason; Load logs that
 * reason and falls back to the defaults.
 */
#include "game/services/AnalyticsConfiguration.h"

#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace canopy {

std::optional<AnalyticsConfiguration> AnalyticsConfiguration::Parse(const std::string& text, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    if (!result) {
        // The reason and the place only: the text may hold keys.
        error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("configuration");
    if (!root) {
        error = "the root element is not \"configuration\"";
        return std::nullopt;
    }
    AnalyticsConfiguration configuration;
    // An element that is absent gives an empty string and not an error, so a document with the
    // right root parses even when it is incomplete. Environment is not read from the document and
    // stays at DEVELOPMENT.
    configuration.EnvironmentKeyDev = root.child_value("environmentKeyDev");
    configuration.EnvironmentKeyLive = root.child_value("environmentKeyLive");
    configuration.CollectUrl = root.child_value("collectURL");
    configuration.EngageUrl = root.child_value("engageURL");
    configuration.HashSecret = root.child_value("hashSecret");
    // Tells a configuration that was read from one made of defaults, where this stays false.
    configuration.FromResource = true;
    return configuration;
}

AnalyticsConfiguration AnalyticsConfiguration::Load(const std::filesystem::path& resourcesFolder) {
    const std::filesystem::path file = resourcesFolder / (std::string(RESOURCE_NAME) + ".xml");
    std::ifstream in(file);
    // A file that cannot be opened counts as missing, hence no log entry.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (auto configuration = Parse(text.str(), error)) return *configuration;
    engine::Log::Error("Analytics: the configuration " + std::string(RESOURCE_NAME) + " could not be read: " + error);
    return {};
}

}  // namespace canopy
