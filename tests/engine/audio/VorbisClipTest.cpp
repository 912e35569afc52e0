// Clips decode whole into 16-bit samples; what is not Ogg Vorbis is refused
// with a reason.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/audio/VorbisClip.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::TempFolder;

// `command -v` exits with zero when the shell finds the program, so a zero status means sox can be
// run. Both output streams are discarded to keep the test log readable.
bool HasSox() { return std::system("command -v sox >/dev/null 2>&1") == 0; }

struct ClipCase {
    int channels;
    int sampleRate;
    double seconds;
};

class VorbisClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(VorbisClipTest, DecodesTheWholeClip) {
    if (!HasSox()) GTEST_SKIP() << "sox makes the test's clip";
    const ClipCase& c = GetParam();
    TempFolder folder;
    const auto file = folder.Path() / "tone.ogg";
    // The `-n` flag gives sox no input file, so the sine comes from `synth` alone. The quotes keep
    // a folder path with spaces in one argument.
    const std::string make = "sox -n -r " + std::to_string(c.sampleRate) + " -c " + std::to_string(c.channels) + " '" +
                             file.string() + "' synth " + std::to_string(c.seconds) + " sine 440 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0) << make;

    std::string error;
    const auto clip = engine::VorbisClip::Read(file, error);
    // A failed read must stop the test here, because the lines below dereference `clip`.
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels, c.channels);
    EXPECT_EQ(clip->sampleRate, c.sampleRate);
    // The length needs some slack: 0.25 s at 22050 Hz would be 5512.5 frames, which no clip can
    // hold.
    EXPECT_NEAR(clip->Seconds(), c.seconds, 0.01);
    // Samples count every channel separately: 4410 stereo frames make 8820 samples.
    EXPECT_EQ(clip->samples.size(), clip->FrameCount() * static_cast<std::size_t>(c.channels));
    short loudest = 0;
    for (short sample : clip->samples) loudest = std::max<short>(loudest, static_cast<short>(std::abs(sample)));
    EXPECT_GT(loudest, 1000) << "a sine, not silence";
}

INSTANTIATE_TEST_SUITE_P(Clips, VorbisClipTest,
                         ::testing::Values(ClipCase{1, 22050, 0.25}, ClipCase{2, 44100, 0.1}),
                         [](const ::testing::TestParamInfo<ClipCase>& info) {
                             return (info.param.channels == 1 ? "Mono" : "Stereo") + std::to_string(info.param.sampleRate);
                         });

TEST(VorbisClipReadTest, RefusesWhatIsNotOggVorbis) {
    TempFolder folder;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before `Read` opens it.
    std::ofstream(folder.Path() / "text.ogg") << "not a sound at all";
    std::string error;
    EXPECT_FALSE(engine::VorbisClip::Read(folder.Path() / "text.ogg", error));
    EXPECT_EQ(error, "not an Ogg Vorbis file");
    // `error` still holds the previous message, so this read has to replace it.
    EXPECT_FALSE(engine::VorbisClip::Read(folder.Path() / "gone.ogg", error));
    EXPECT_EQ(error, "no such file");
}

}  // namespace
