// Numbers that count instead of jumping: the counting text with its change
// popups and tick sound, the plain eased number, and the fill bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/InputLock.h"
#include "game/ui/widgets/AnimatedFiller.h"
#include "game/ui/widgets/AnimatedIntText.h"
#include "game/ui/widgets/AnimatedNumber.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using namespace hud_test;
using canopy::AnimatedFiller;
using canopy::AnimatedIntText;
using canopy::AnimatedNumber;
using canopy::EasingType;

// Plays the widgets on a HUD fixture whose sounds go to a recording backend, so that ticks can be
// counted.
class AnimatedNumbersTest : public ::testing::Test {
protected:
    AnimatedNumbersTest() {
        // The backend is in place before the audio object is created.
        f.runtime->Audio().SetBackend(audio);
        f.runtime->Scenes().Instantiate({{"name", "Audio"}, {"components", {{{"$type", "Audio"}}}}}, *f.scene, nullptr, "test");
    }
    // A counting text with its rise and fall popups beside it, and its tick.
    AnimatedIntText* Counter(json fields = json::object()) {
        // These keys are written over the test's own fields, and their values are the names of the
        // child nodes below; renaming a node means changing both.
        fields["$type"] = "AnimatedIntText";
        fields["animatedIncrement"] = "Up";
        fields["animatedDecrement"] = "Down";
        fields["changeSound"] = "Tick";
        return f.Screen<AnimatedIntText>("Counter", {Text(), fields},
                                         {Node("Up", {Text(), {{"$type", "AnimatedIntTextDelta"}}}),
                                          Node("Down", {Text(), {{"$type", "AnimatedIntTextDelta"}}}),
                                          Node("Tick", {{{"$type", "AudioSource"}, {"clip", "UI/tick.ogg"}}}, json::array(), false)});
    }
    long Ticks() const {
        // A tick is recognised by its label, which is the name of the node that carries the audio
        // source.
        return std::count_if(audio->Requests().begin(), audio->Requests().end(),
                             [](const engine::AudioVoiceRequest& request) { return request.label == "Tick"; });
    }
    static std::string Shown(const engine::Component* widget, const char* path = nullptr) {
        const engine::SceneObject& root = widget->GetSceneObject();
        // Without a path the widget's own text is read. The path must exist, as the node is used
        // unchecked.
        const engine::SceneObject* node = path ? root.FindByPath(path) : &root;
        return node->GetComponent<engine::Text>()->GetText();
    }

    HudFixture f;
    // Kept here as well as handed to the audio system, so that a test can read the requests.
    std::shared_ptr<engine::RecordingAudioBackend> audio = std::make_shared<engine::RecordingAudioBackend>();
};

TEST_F(AnimatedNumbersTest, ACountRisesWithAPlusPopupFallsWithAMinusOneAndIgnoresTheSameValue) {
    AnimatedIntText* counter = Counter();
    f.Frames(1);
    EXPECT_EQ(Shown(counter), "0") << "the start value until the first write";
    // The value and the popup change within the call; only the text needs frames to count up to 5.
    counter->SetValue(5);
    EXPECT_EQ(counter->Value(), 5);
    EXPECT_EQ(Shown(counter, "Up"), "+5");
    f.Seconds(0.3f);
    EXPECT_EQ(Shown(counter), "5");
    const long ticks = Ticks();
    // Counting from 0 to 5 shows five new numbers at most, and fewer when a frame skips some.
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 5) << "a tick for each number shown at most";

    counter->SetValue(2);
    EXPECT_EQ(Shown(counter, "Down"), "-3");
    f.Seconds(0.3f);
    EXPECT_EQ(Shown(counter), "2");

    const long before = Ticks();
    // The popup still holds "-3" from the fall, so it is emptied to show that the next write
    // leaves it alone.
    counter->GetSceneObject().FindByPath("Down")->GetComponent<engine::Text>()->SetText("");
    counter->SetValue(2);
    f.Seconds(0.3f);
    EXPECT_EQ(Ticks(), before) << "the same value again: no sound";
    EXPECT_EQ(Shown(counter, "Down"), "") << "and no popup";
}

TEST_F(AnimatedNumbersTest, AnInactiveTextJumpsWithoutPopupAndACountMayHoldTheInputLock) {
    AnimatedIntText* counter = Counter({{"preventInteractionWhileAnimating", true}});
    f.Frames(1);
    // With the object inactive the write below takes effect at once: the text is already 40
    // without a frame, and no lock is taken.
    counter->GetSceneObject().SetActive(false);
    counter->SetValue(40);
    EXPECT_EQ(Shown(counter), "40");
    EXPECT_EQ(Shown(counter, "Up"), "");
    EXPECT_FALSE(canopy::InputLock::IsLocked());

    counter->GetSceneObject().SetActive(true);
    // From 40 to 80 there is something to count, and the lock is taken within the call.
    counter->SetValue(80);
    EXPECT_TRUE(canopy::InputLock::IsLocked()) << "held while counting";
    counter->HardSetValue(10);
    EXPECT_FALSE(canopy::InputLock::IsLocked()) << "a hard set ends the count and lets go";
    EXPECT_EQ(Shown(counter), "10");
    counter->SetValue(20);
    f.Seconds(0.3f);
    EXPECT_FALSE(canopy::InputLock::IsLocked()) << "a finished count lets go";
}

TEST_F(AnimatedNumbersTest, AbbreviatedValuesKeepTheirPrefixAndPostfix) {
    // The prefix comes from the template and the postfix from a call, and both must survive each
    // later write.
    AnimatedIntText* counter = Counter({{"abbreviate", true}, {"prefix", "x"}});
    counter->SetPostfix("!");
    const struct {
        int value;
        const char* text;
    } cases[] = {{9999, "x9999!"}, {15000, "x15K!"}, {2500000, "x2M!"}};
    // 9999 is still written out, 15000 becomes 15K, and 2500000 becomes 2M with the half million
    // dropped. The hard set shows the text without running frames.
    for (const auto& c : cases) {
        counter->HardSetValue(c.value);
        EXPECT_EQ(Shown(counter), c.text);
    }
}

TEST_F(AnimatedNumbersTest, APlainNumberCountsAlongItsCurveAndAZeroLongCountEndsAtOnce) {
    auto* number = f.Screen<AnimatedNumber>("Number", {Text(), {{"$type", "AnimatedNumber"}}}, json::array());
    int done = 0;
    // With a duration of 0 the end value and the callback come within the call, before any frame.
    number->Animate(0, 10, 0.0f, EasingType::EaseLinear, [&done] { ++done; });
    EXPECT_EQ(Shown(number), "10");
    EXPECT_EQ(done, 1);

    // Fractions round up in both directions: 0.51 of 10 is 5.1 and shows 6, and falling from 10 a
    // quarter of the way is 7.5 and shows 8. Time past the duration stays at the end value. The
    // quadratic curve gives 0.5 * 0.5 * 100 = 25.
    const struct {
        int from, to;
        float elapsed, duration;
        EasingType ease;
        int shown;
    } cases[] = {
        {0, 10, 0.5f, 1.0f, EasingType::EaseLinear, 5},
        {0, 10, 0.51f, 1.0f, EasingType::EaseLinear, 6},  // rounded up
        {0, 10, 2.0f, 1.0f, EasingType::EaseLinear, 10},
        {10, 0, 0.25f, 1.0f, EasingType::EaseLinear, 8},
        {0, 100, 0.5f, 1.0f, EasingType::EaseInQuad, 25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnimatedNumber::ValueAt(c.from, c.to, c.elapsed, c.duration, c.ease), c.shown) << c.from << " to " << c.to;

    number->Animate(0, 10, 1.0f, EasingType::EaseLinear, [&done] { ++done; });
    // Halfway through, the callback must not have run again; 1.1 s in all is past the end.
    f.Seconds(0.5f);
    EXPECT_EQ(done, 1);
    f.Seconds(0.6f);
    EXPECT_EQ(Shown(number), "10");
    EXPECT_EQ(done, 2);
}

TEST_F(AnimatedNumbersTest, AFillerClampsIntoItsRangeUnlessToldNotToAndMirrorsItsValueRoundedDown) {
    // The mask and the mirrored text are given by node name, so they must match the two children.
    auto* filler = f.Screen<AnimatedFiller>(
        "Filler", {Image(), {{"$type", "AnimatedFiller"}, {"fillMask", "Fill"}, {"intText", "Count"}}},
        {Node("Fill", {Image()}), Node("Count", {Text(), {{"$type", "AnimatedIntText"}}})});
    const auto* fill = filler->GetSceneObject().FindByPath("Fill")->GetComponent<engine::UiImage>();
    EXPECT_FLOAT_EQ(filler->Value(), 50.0f) << "the start value";
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    // Clamping acts on the kept value, not on the bar: 150 without clamping is kept and shown as
    // 150, yet the fill stops at 1. 42.7 fills 0.427 but its text reads 42.
    const struct {
        bool clamp;
        float value, kept, fraction;
        const char* shown;
    } cases[] = {{true, 150.0f, 100.0f, 1.0f, "100"}, {false, 150.0f, 150.0f, 1.0f, "150"}, {true, 42.7f, 42.7f, 0.427f, "42"},
                 {true, -5.0f, 0.0f, 0.0f, "0"}};
    for (const auto& c : cases) {
        filler->clamp = c.clamp;
        filler->SetValue(c.value, true);
        EXPECT_FLOAT_EQ(filler->Value(), c.kept) << c.value;
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.fraction) << c.value;
        EXPECT_EQ(Shown(filler, "Count"), c.shown);
    }
    // The maximum moves first: with the old one of 100, a minimum of 100 would leave an empty
    // range in between.
    filler->SetMax(200.0f);
    filler->SetMin(100.0f);
    EXPECT_FLOAT_EQ(filler->Max(), 200.0f);
    EXPECT_FLOAT_EQ(filler->Min(), 100.0f);
    // (150 - 100) / (200 - 100) = 0.5, reached over several frames because the second argument
    // asks for a tween.
    filler->SetValue(150.0f, false);
    f.Seconds(0.3f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f) << "tweened there";
    // With the minimum and maximum equal there is nothing to divide by, and the fraction is 0.
    EXPECT_FLOAT_EQ(AnimatedFiller::Fraction(3.0f, 3.0f, 3.0f), 0.0f) << "an empty range";
}

}  // namespace
