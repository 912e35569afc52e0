#include "game/core/BuildParameters.h"

#include "game/core/WrenBuilderConfigurations.h"

namespace canopy {

using WrenBuilder::WrenBuilderConfigurations;

int BuildParameters::BuildNumber() { return WrenBuilderConfigurations::GetParameter<int>("buildNumber"); }

bool BuildParameters::DebugBuild() { return WrenBuilderConfigurations::GetParameter<bool>("debugBuild"); }

std::string BuildParameters::BundleIdentifier() {
    return WrenBuilderConfigurations::GetParameter<std::string>("bundleIdentifier");
}

}  // namespace canopy
