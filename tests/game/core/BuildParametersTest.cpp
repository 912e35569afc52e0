#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/BuildParameters.h"
#include "game/core/WrenBuilderConfigurations.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::BuildParameters;
using canopy::WrenBuilder::WrenBuilderConfigurations;
using testing_support::GameTestRuntime;

void WriteParameters(GameTestRuntime& t, nlohmann::json parameters) {
    t.AddResource("BuildConfigurations", {{"$type", "WrenBuilderConfigurations"},
                                          {"guid", "bbbbbbbb-0000-4000-8000-000000000001"},
                                          {"parameters", std::move(parameters)}});
}

TEST(BuildParametersTest, ReadsTypedValuesWithOverridesFirst) {
    GameTestRuntime t;
    WriteParameters(t, {{{"Key", "buildNumber"}, {"Value", "0"}}, {{"Key", "debugBuild"}, {"Value", "True"}}});
    EXPECT_TRUE(BuildParameters::DebugBuild());
    EXPECT_EQ(BuildParameters::BuildNumber(), 0);
    WrenBuilderConfigurations::SetTemporaryParameter("buildNumber", "12");
    EXPECT_EQ(BuildParameters::BuildNumber(), 12);
    EXPECT_STREQ(BuildParameters::BuildVersion, "1.4.7");
}

TEST(BuildParametersTest, MissingOrUnreadableValuesGiveDefaultsWithAnError) {
    GameTestRuntime t;
    WriteParameters(t, {{{"Key", "buildNumber"}, {"Value", "twelve"}}});
    engine::MemoryLogSink sink;
    EXPECT_FALSE(BuildParameters::DebugBuild());
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Could not find build parameter with key: debugBuild"));
    EXPECT_EQ(BuildParameters::BuildNumber(), 0);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "buildNumber"));
}

TEST(BuildParametersTest, NoAssetGivesDefaults) {
    testing_support::TestRuntime t;  // no resources at all
    engine::MemoryLogSink sink;
    EXPECT_EQ(WrenBuilderConfigurations::GetParameter<int>("buildNumber"), 0);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error,
                              "Tried getting build parameter but no instance of WrenBuilderParameters is found."));
}

}  // namespace
