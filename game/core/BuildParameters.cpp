/*
 * Answers build questions from two sources: the number, debug flag and bundle identifier are
 * looked up by name in the build configurations, while the web server and certificate bundle are
 * macros fixed at compile time.
 */
#include "game/core/BuildParameters.h"

#include "game/core/WrenBuilderConfigurations.h"

namespace canopy {

using WrenBuilder::WrenBuilderConfigurations;

int BuildParameters::BuildNumber() { return WrenBuilderConfigurations::GetParameter<int>("buildNumber"); }

bool BuildParameters::DebugBuild() { return WrenBuilderConfigurations::GetParameter<bool>("debugBuild"); }

std::string BuildParameters::BundleIdentifier() {
    return WrenBuilderConfigurations::GetParameter<std::string>("bundleIdentifier");
}

std::string BuildParameters::WebServerAddress() { return CANOPY_WEB_SERVER; }

std::string BuildParameters::WebCaBundlePath() { return CANOPY_WEB_CA_BUNDLE; }

}  // namespace canopy
