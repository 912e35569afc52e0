// The dialog screen: lines typed out in the bubble of their side, taps that
// finish a line and then go on, pauses and start delays that hide the
// screen and always end, and the caller told once.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dialogs/DialogPause.h"
#include "game/dialogs/behaviours/DialogStartDelayBehaviourComponent.h"
#include "tests/game/dialogs/DialogFixture.h"

namespace {

using canopy::DialogBubble;
using canopy::DialogPause;

class DialogScreenTest : public ::testing::Test, public dialog_test::DialogFixture {};

// Notes what the screen showed when its line reached it.
class Probe : public canopy::DialogBehaviourComponent {
public:
    // Must be set before the line is reached, since calling an empty std::function throws.
    std::function<void()> onTrigger;
    void Trigger() override { onTrigger(); }
};

// Builds the text a bubble holds while typing: the complete line, with the part not yet typed
// wrapped in a transparent colour. A half-typed "Hi" is thus "H", the prefix, "i" and the suffix,
// not just "H".
std::string Hidden(const std::string& shown, const std::string& rest) {
    return shown + DialogBubble::TRANSPARENT_COLOR_RICHTEXT_PREFIX + rest + DialogBubble::COLOR_RICHTEXT_SUFFIX;
}

// The first character appears as the line starts, so a line of one character is fully visible
// within Show(). Its end is only noticed on the next frame, hence the single frame before it can
// be skipped.
TEST_F(DialogScreenTest, AOneCharacterLineIsShownAtOnceAndCompleteOnTheNextFrame) {
    Show({Line("A")});
    EXPECT_TRUE(screen->IsShowing());
    EXPECT_TRUE(On(Right()));
    EXPECT_FALSE(On(Left())) << "a line on the right switches the left bubble off";
    EXPECT_EQ(Right()->ShownText(), "A");
    EXPECT_FALSE(screen->CanBeSkipped()) << "shown, not yet reported";
    t.Frames(1);
    EXPECT_TRUE(screen->CanBeSkipped());
}

TEST_F(DialogScreenTest, TheFirstTapFinishesTheLineTheSecondGoesOnAndTheLastCompletesOnce) {
    Show({Line("Look at the rock over there.", true), Line("Tap it!")});
    EXPECT_TRUE(On(Left()));
    EXPECT_EQ(Left()->ShownText(), Hidden("L", "ook at the rock over there."));
    screen->Skip();
    EXPECT_EQ(Left()->ShownText(), "Look at the rock over there.");
    EXPECT_EQ(screen->DialogEntryIndex(), 0);
    screen->Skip();
    EXPECT_EQ(screen->DialogEntryIndex(), 1);
    EXPECT_FALSE(On(Left()));
    EXPECT_TRUE(On(Right()));
    // Sixty frames are enough to type the seven characters without a tap. A typed line then waits,
    // so the dialog has not completed yet.
    t.Frames(60);
    EXPECT_EQ(Right()->ShownText(), "Tap it!");
    EXPECT_EQ(completions, 0);
    // Since the last line is already typed, the first of these taps completes the dialog; the
    // other two must not report it again.
    screen->Skip();
    screen->Skip();
    screen->Skip();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedWith, dialog.get());
    EXPECT_TRUE(screen->IsShowing()) << "the caller hides it";
}

TEST_F(DialogScreenTest, ALinesBehavioursRunOnceBeforeAnythingOfTheLineShows) {
    auto* probe = Make<Probe>("Probe");
    std::vector<std::string> seen;
    // Reads the bubble at the moment the second line's behaviours run. Finding "First" there
    // proves that they run before the bubble takes the new text.
    probe->onTrigger = [&] { seen.push_back(Right()->ShownText()); };
    Show({Line("First"), Line("Second", false, {probe})});
    // Only finishes typing "First"; the behaviours of the second line wait until the dialog moves
    // on to it.
    screen->Skip();
    EXPECT_TRUE(seen.empty());
    screen->Skip();
    EXPECT_EQ(seen, std::vector<std::string>{"First"});
    EXPECT_EQ(Right()->ShownText(), Hidden("S", "econd"));
}

TEST_F(DialogScreenTest, ATapAnywhereOnTheScreenSkips) {
    Show({Line("Hello there")});
    // The first child of the screen's object must be the background that carries the button;
    // reordering the children breaks this lookup.
    engine::Button* background = screen->GetSceneObject().Children()[0]->GetComponent<engine::Button>();
    ASSERT_NE(background, nullptr);
    background->onClick.Invoke();
    EXPECT_TRUE(screen->CanBeSkipped());
}

// The two checks lie on either side of the half second: still hidden at 0.45, visible again at
// 0.55, with no tap in between.
TEST_F(DialogScreenTest, APauseHidesTheScreenForItsSecondsAndGoesOnByItself) {
    Show({Pause("0.5"), Line("Back!")});
    EXPECT_FALSE(Visible());
    Seconds(0.45f);
    EXPECT_FALSE(Visible());
    Seconds(0.1f);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(screen->DialogEntryIndex(), 1);
    EXPECT_TRUE(On(Right()));
}

TEST_F(DialogScreenTest, ABlankSpokenLineIsATwoSecondPauseAndInfinityEndsAtTheCap) {
    Show({Line("   "), Pause("Infinity"), Line("Done.")});
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(On(Right())) << "the speaker of a blank line is not shown";
    // Just past the two seconds of the blank line, so the dialog has moved to the second pause and
    // is still hidden.
    Seconds(2.05f);
    EXPECT_EQ(screen->DialogEntryIndex(), 1);
    EXPECT_FALSE(Visible());
    // The cap plus a small margin ends the "Infinity" pause, which otherwise would keep the dialog
    // from its last line.
    Seconds(DialogPause::MAX_SECONDS + 0.05f);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(screen->DialogEntryIndex(), 2);
}

TEST_F(DialogScreenTest, AStartDelayHidesTheScreenBeforeTheLine) {
    auto* delay = Make<canopy::DialogStartDelayBehaviourComponent>("Delay");
    // The delay belongs to the line's behaviours, so it counts from the moment the line is
    // reached: hidden at first, shown after 1.05 seconds.
    delay->Delay = 1.0f;
    Show({Line("Wait for it", false, {delay})});
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(On(Right()));
    Seconds(1.05f);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(On(Right()));
}

TEST_F(DialogScreenTest, ADialogWithoutLinesCompletesAtOnce) {
    // Nothing could be tapped here, so Show() itself has to report the completion. The later tap
    // must not report it a second time.
    Show({});
    EXPECT_EQ(completions, 1);
    screen->Skip();
    EXPECT_EQ(completions, 1);
}

TEST(DialogPauseRules, ASpeakerlessLineAlwaysPausesForABoundedTime) {
    struct Case {
        const char* text;
        float seconds;
    };
    // Blanks around a number are ignored, and signs and exponents are read. The result is held
    // between 0 and 60: "-3" gives 0, "90" gives 60, "1e400" overflows to 60 and "1e-400"
    // underflows to 0. Text that is not a number as a whole, such as "3 s", "1,5", NaN or nothing,
    // gives the default of 2 seconds.
    const std::vector<Case> cases = {
        {"0.5", 0.5f},      {" 1.5\n", 1.5f},  {"+2e1", 20.0f},   {"-3", 0.0f},        {"-0", 0.0f},
        {"NaN", 2.0f},      {"-nan", 2.0f},    {"Infinity", 60.0f}, {"-Infinity", 0.0f}, {"1e400", 60.0f},
        {"1e-400", 0.0f},   {"90", 60.0f},     {"abc", 2.0f},     {"", 2.0f},          {"3 s", 2.0f},
        {"1,5", 2.0f},      {"+-1", 2.0f},
    };
    // The float comparison treats -0 and 0 as equal, so the "-0" case passes with either sign.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DialogPause::SecondsOf(c.text), c.seconds) << '"' << c.text << '"';
}

}  // namespace
