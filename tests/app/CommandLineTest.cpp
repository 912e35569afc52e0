// The program's --audio option and the backend each kind of run plays through.

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using canopy::app::ChosenAudio;
using canopy::app::ParseCommandLine;
using engine::AudioBackendKind;

// One command line and the backend it must lead to in both kinds of run.
struct AudioCase {
    std::vector<std::string> args;
    // What a shown window and a run without one play through.
    AudioBackendKind inWindow;
    AudioBackendKind withoutWindow;
};

class CommandLineAudioTest : public ::testing::TestWithParam<AudioCase> {};

TEST_P(CommandLineAudioTest, ChoosesTheBackend) {
    const AudioCase& c = GetParam();
    std::string error;
    const auto line = ParseCommandLine(c.args, error);
    // Stops the case when the line is refused, because the checks below dereference the result.
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(ChosenAudio(*line, true), c.inWindow);
    EXPECT_EQ(ChosenAudio(*line, false), c.withoutWindow);
}

// Without --audio the window decides: OpenAl when one is shown, Null otherwise. A named backend
// holds for both runs, wherever it stands among the other options.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineAudioTest,
    ::testing::Values(AudioCase{{}, AudioBackendKind::OpenAl, AudioBackendKind::Null},
                      AudioCase{{"--audio", "record", "--headless"}, AudioBackendKind::Record, AudioBackendKind::Record},
                      AudioCase{{"--offscreen", "--audio", "openal"}, AudioBackendKind::OpenAl, AudioBackendKind::OpenAl},
                      AudioCase{{"--audio", "null"}, AudioBackendKind::Null, AudioBackendKind::Null}),
    [](const ::testing::TestParamInfo<AudioCase>& info) {
        // The test framework takes only letters, digits and underscores in a name, so the dashes
        // are dropped: "--audio", "null" becomes Argsaudionull, and no arguments leave Args.
        std::string name = "Args";
        for (const std::string& arg : info.param.args)
            for (char ch : arg)
                if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

// A refused line must give no result and put the whole message in error, with the offending value
// where there is one.
TEST(CommandLineTest, RefusesOptionsItCannotHonour) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--audio", "loud"}, "--audio needs openal, null or record: loud"},
        {{"--audio"}, "--audio needs a value"},
        {{"--headless", "--draw-screenshots-only"}, "--draw-screenshots-only needs --offscreen"},
    };
    for (const auto& [args, message] : cases) {
        // Fresh for each case, so a message cannot carry over from the one before.
        std::string error;
        EXPECT_FALSE(ParseCommandLine(args, error));
        EXPECT_EQ(error, message);
    }
}

}  // namespace
