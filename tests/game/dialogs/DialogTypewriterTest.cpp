// The typewriter's pacing, frame by frame: the default wait between plain
// characters, a group's wait paid once after its run, the last character
// one frame after the one before it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/DialogTypewriter.h"

namespace {

using canopy::DialogCharacterGroup;
using canopy::DialogTypewriter;

constexpr float DEFAULT_WAIT = 0.025f;
constexpr float FRAME = 1.0f / 60.0f;

struct Frame {
    float delta;
    std::size_t shown;
};

void Play(const std::string& text, const std::vector<Frame>& frames) {
    const std::vector<DialogCharacterGroup> groups = {{".!?", 0.3f}};
    DialogTypewriter typewriter(text, DEFAULT_WAIT, groups);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(typewriter.Step(frames[i].delta)) << text << " frame " << i;
        EXPECT_EQ(typewriter.Shown(), frames[i].shown) << text << " frame " << i;
    }
    EXPECT_FALSE(typewriter.Step(FRAME)) << text << ": complete on the frame after the last character";
}

TEST(DialogTypewriterTest, APunctuationRunPaysItsGroupWaitOnceBeforeTheNextKind) {
    Play("Hi. Yo", {
                       {0.0f, 1},           // H at once
                       {0.0125f, 1},        // half the default wait: nothing yet
                       {0.0125f, 2},        // i
                       {DEFAULT_WAIT, 3},   // the full stop after the default
                       {0.15f, 3},          // the group's wait before the blank
                       {0.15f, 4},          // the blank
                       {DEFAULT_WAIT, 5},   // Y
                       {FRAME, 6},          // o on the next frame, without a wait
                   });
}

TEST(DialogTypewriterTest, ALongFrameRevealsSeveralCharactersAndTheMarkupHidesTheRest) {
    const std::vector<DialogCharacterGroup> groups = {{".!?", 0.3f}};
    DialogTypewriter typewriter("Hello", DEFAULT_WAIT, groups);
    typewriter.Step(0.0f);
    EXPECT_EQ(typewriter.Markup("[", "]"), "H[ello]");
    typewriter.Step(0.05f);
    EXPECT_EQ(typewriter.Shown(), 3u);
    EXPECT_EQ(typewriter.Markup("[", "]"), "Hel[lo]");
}

TEST(DialogTypewriterTest, CharactersAreWholeLettersAndTagsGoWithTheLetterAfterThem) {
    const std::vector<DialogCharacterGroup> groups;
    DialogTypewriter umlauts("Grün!", DEFAULT_WAIT, groups);
    EXPECT_EQ(umlauts.Length(), 5u);
    umlauts.Step(0.0f);
    umlauts.Step(DEFAULT_WAIT);
    umlauts.Step(DEFAULT_WAIT);
    EXPECT_EQ(umlauts.Markup("[", "]"), "Grü[n!]");

    DialogTypewriter tagged("a<color=#FF0000>b</color>", DEFAULT_WAIT, groups);
    EXPECT_EQ(tagged.Length(), 2u);
    tagged.Step(0.0f);
    EXPECT_EQ(tagged.Markup("[", "]"), "a[<color=#FF0000>b</color>]");
}

}  // namespace
