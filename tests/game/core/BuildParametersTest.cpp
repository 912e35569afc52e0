/*
 * Checks how build parameters travel from a WrenBuilderConfigurations asset to the typed values
 * that BuildParameters hands out. A test that needs an asset first creates a runtime, then adds
 * the asset as a JSON resource, and only then reads; temporary parameters take precedence over the
 * asset's own. Failed lookups give the type's default and log an error, so a MemoryLogSink is
 * placed ahead of the reads it has to watch. Later tests cover plain value conversion and the
 * registry that turns a class name into a build script.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/BuildParameters.h"
#include "game/core/BuildScriptType.h"
#include "game/core/WrenBuilderConfigurations.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::BuildParameters;
using canopy::WrenBuilder::WrenBuilderConfigurations;
using testing_support::GameTestRuntime;

// The parameters must form a JSON array of Key/Value objects. nlohmann reads a braced list of
// string-keyed pairs as one object, so even a single parameter needs an extra pair of braces
// around it to become an array.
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
    // The asset still says 0, so the 12 read next can come only from the temporary parameter.
    WrenBuilderConfigurations::SetTemporaryParameter("buildNumber", "12");
    EXPECT_EQ(BuildParameters::BuildNumber(), 12);
    EXPECT_STREQ(BuildParameters::BuildVersion, "1.4.7");
}

TEST(BuildParametersTest, MissingOrUnreadableValuesGiveDefaultsWithAnError) {
    GameTestRuntime t;
    // Sets up two different failures: debugBuild is absent, while buildNumber is present but its
    // text is no integer. Both end in the default, false or 0, with an error that names the key.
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
    // The 0 alone would prove little, as it is also a legal build number; the logged error shows
    // that no asset was found.
    EXPECT_EQ(WrenBuilderConfigurations::GetParameter<int>("buildNumber"), 0);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error,
                              "Tried getting build parameter but no instance of WrenBuilderParameters is found."));
}

TEST(BuildParametersTest, ANewAssetHoldsTheThreeParametersTheGameReads) {
    const WrenBuilderConfigurations fresh;
    ASSERT_EQ(fresh.Parameters().size(), 3u);
    const std::pair<const char*, const char*> expected[] = {
        {"buildNumber", "0"}, {"debugBuild", "false"}, {"bundleIdentifier", WrenBuilderConfigurations::DEFAULT_BUNDLE_IDENTIFIER}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fresh.Parameters()[i].Key, expected[i].first);
        EXPECT_EQ(fresh.Parameters()[i].Value, expected[i].second);
        EXPECT_FALSE(fresh.Parameters()[i].IsEditable);
    }
    EXPECT_TRUE(fresh.Configurations().empty());

    // An asset that lists no parameters keeps them.
    GameTestRuntime t;
    t.AddResource("BuildConfigurations", {{"$type", "WrenBuilderConfigurations"}, {"guid", "bbbbbbbb-0000-4000-8000-000000000002"}});
    engine::MemoryLogSink sink;
    EXPECT_FALSE(BuildParameters::DebugBuild());
    EXPECT_EQ(BuildParameters::BundleIdentifier(), WrenBuilderConfigurations::DEFAULT_BUNDLE_IDENTIFIER);
    // A missing key would also read as false, so the absence of errors is what shows that
    // debugBuild was really found.
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 0u);
}

TEST(BuildParametersTest, TemporaryParametersCanBeReplacedAsAList) {
    GameTestRuntime t;
    WriteParameters(t, {{{"Key", "buildNumber"}, {"Value", "5"}}, {{"Key", "debugBuild"}, {"Value", "false"}}});
    WrenBuilderConfigurations::SetTemporaryParameter("debugBuild", "true");
    // Replaces the whole set of overrides. buildNumber becomes 40 and then 41, which also beats
    // the asset's 5, while debugBuild falls back to the asset's false.
    WrenBuilderConfigurations::SetTemporaryParameters({{"buildNumber", "40"}, {"buildNumber", "41"}});
    EXPECT_EQ(BuildParameters::BuildNumber(), 41) << "set in list order";
    EXPECT_FALSE(BuildParameters::DebugBuild()) << "the earlier override is cleared";
}

TEST(BuildParametersTest, ValuesConvertByTheirType) {
    using W = WrenBuilderConfigurations;
    EXPECT_TRUE(W::ConvertArgumentValue<bool>(std::string("TRUE")));
    EXPECT_FALSE(W::ConvertArgumentValue<bool>(std::string("False")));
    EXPECT_EQ(W::ConvertArgumentValue<int>(std::string("42")), 42);
    EXPECT_EQ(W::ConvertArgumentValue<std::string>(std::string("org.example")), "org.example");
    EXPECT_EQ(W::ConvertArgumentValue<int>(std::nullopt), 0) << "a missing value gives the default";
    // An optional target keeps absence visible: it gives nullopt where a plain int gives 0.
    EXPECT_EQ(W::ConvertArgumentValue<std::optional<int>>(std::nullopt), std::nullopt);
    EXPECT_EQ(W::ConvertArgumentValue<std::optional<int>>(std::string("7")), std::optional<int>(7));
    EXPECT_EQ(W::GetDefault<int>(), 0);
    EXPECT_FALSE(W::GetDefault<bool>());
    EXPECT_EQ(W::GetDefault<std::optional<bool>>(), std::nullopt);
}

TEST(BuildParametersTest, ConfigurationsNameTheirBuildScriptAndOverrides) {
    GameTestRuntime t;
    t.AddResource("BuildConfigurations",
                  {{"$type", "WrenBuilderConfigurations"},
                   {"guid", "bbbbbbbb-0000-4000-8000-000000000003"},
                   {"configurations",
                    {{{"Name", "Store"},
                      {"BuildScript", {{"className", "StoreBuild"}}},
                      {"Overrides", {{{"Key", "debugBuild"}, {"Value", "false"}}}}},
                     {{"Name", "Plain"}}}}});
    const auto* asset = WrenBuilderConfigurations::Instance();
    ASSERT_TRUE(asset);
    ASSERT_EQ(asset->Configurations().size(), 2u);
    const auto& store = asset->Configurations()[0];
    EXPECT_EQ(store.Name, "Store");
    EXPECT_EQ(store.BuildScript.className, "StoreBuild");
    ASSERT_EQ(store.Overrides.size(), 1u);
    EXPECT_EQ(store.Overrides[0].Key, "debugBuild");
    // The second configuration names no script, so its className keeps the EMPTY_TYPE it starts
    // with.
    EXPECT_EQ(asset->Configurations()[1].BuildScript.className, canopy::WrenBuilder::BuildScriptType::EMPTY_TYPE);
}

TEST(BuildParametersTest, ABuildScriptIsMadeByItsClassName) {
    using canopy::WrenBuilder::BuildScriptType;
    struct Script : canopy::WrenBuilder::IBuildScript {};
    BuildScriptType unnamed;
    engine::MemoryLogSink sink;
    EXPECT_FALSE(unnamed.IsValid());
    EXPECT_EQ(unnamed.Instance(), nullptr);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Could not find type with name: EMPTY_TYPE_NAME"));
    BuildScriptType::RegisterScript("StoreBuild", [] { return std::make_unique<Script>(); });
    BuildScriptType named;
    named.className = "StoreBuild";
    EXPECT_TRUE(named.IsValid());
    EXPECT_NE(named.Instance(), nullptr);
    // The registry is static, so without this the StoreBuild entry would stay for later tests in
    // the same process.
    BuildScriptType::ClearScripts();
}

}  // namespace
