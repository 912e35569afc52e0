/*
 * Compares each easing curve with known values at four points, then checks the overshoot of the
 * back curves, progress outside 0 to 1, and the names. A last test samples the curves next to the
 * game's own easing helper, so changing a formula in one layer without the other fails here. The
 * table of values must hold a row for each ease, which the first test checks by count.
 */
#include "engine/tween/Ease.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/EasingHelper.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

// An ease and its expected values at progress 0, 0.25, 0.5 and 1.
struct EaseRow {
    Ease ease;
    float atStart;
    float atQuarter;
    float atHalf;
    float atEnd;
};

// Values of the published equations, worked out by hand.
const std::vector<EaseRow>& Rows() {
    // Built once and shared. As examples, OutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375, and
    // InOutQuad is 2 * 0.25 * 0.25 = 0.125. InExpo starts at 2^-10 = 0.0009765625 instead of 0,
    // and OutExpo ends the same distance below 1. The back curves leave the range 0 to 1 on the
    // way.
    static const std::vector<EaseRow> rows = {
        {Ease::Linear, 0.0f, 0.25f, 0.5f, 1.0f},
        {Ease::InSine, 0.0f, 0.0761205f, 0.2928932f, 1.0f},
        {Ease::OutSine, 0.0f, 0.3826834f, 0.7071068f, 1.0f},
        {Ease::InOutSine, 0.0f, 0.1464466f, 0.5f, 1.0f},
        {Ease::InQuad, 0.0f, 0.0625f, 0.25f, 1.0f},
        {Ease::OutQuad, 0.0f, 0.4375f, 0.75f, 1.0f},
        {Ease::InOutQuad, 0.0f, 0.125f, 0.5f, 1.0f},
        {Ease::InCubic, 0.0f, 0.015625f, 0.125f, 1.0f},
        {Ease::OutCubic, 0.0f, 0.578125f, 0.875f, 1.0f},
        {Ease::InOutCubic, 0.0f, 0.0625f, 0.5f, 1.0f},
        {Ease::InQuart, 0.0f, 0.00390625f, 0.0625f, 1.0f},
        {Ease::OutQuart, 0.0f, 0.68359375f, 0.9375f, 1.0f},
        {Ease::InOutQuart, 0.0f, 0.03125f, 0.5f, 1.0f},
        {Ease::InQuint, 0.0f, 0.0009765625f, 0.03125f, 1.0f},
        {Ease::OutQuint, 0.0f, 0.7626953f, 0.96875f, 1.0f},
        {Ease::InOutQuint, 0.0f, 0.015625f, 0.5f, 1.0f},
        // The exponential curves are not pinned at their ends.
        {Ease::InExpo, 0.0009765625f, 0.0055243f, 0.03125f, 1.0f},
        {Ease::OutExpo, 0.0f, 0.8232233f, 0.96875f, 0.9990234375f},
        {Ease::InOutExpo, 0.00048828125f, 0.015625f, 0.5f, 0.99951171875f},
        {Ease::InCirc, 0.0f, 0.0317542f, 0.1339746f, 1.0f},
        {Ease::OutCirc, 0.0f, 0.6614378f, 0.8660254f, 1.0f},
        {Ease::InOutCirc, 0.0f, 0.0669873f, 0.5f, 1.0f},
        {Ease::InBack, 0.0f, -0.0641366f, -0.0876975f, 1.0f},
        {Ease::OutBack, 0.0f, 0.8174097f, 1.0876975f, 1.0f},
        {Ease::InOutBack, 0.0f, -0.0996818f, 0.5f, 1.0f},
    };
    return rows;
}

TEST(EaseTest, CurvesGiveThePublishedValues) {
    // Stops the test when an ease is added without its row, which the loop below could not notice.
    ASSERT_EQ(Rows().size(), static_cast<std::size_t>(engine::EASE_COUNT)) << "every ease has a row";
    for (const EaseRow& row : Rows()) {
        const std::string name(engine::EaseName(row.ease));
        EXPECT_NEAR(EvaluateEase(row.ease, 0.0f), row.atStart, 1e-6f) << name;
        EXPECT_NEAR(EvaluateEase(row.ease, 0.25f), row.atQuarter, 2e-6f) << name;
        EXPECT_NEAR(EvaluateEase(row.ease, 0.5f), row.atHalf, 2e-6f) << name;
        EXPECT_NEAR(EvaluateEase(row.ease, 1.0f), row.atEnd, 1e-6f) << name;
    }
}

TEST(EaseTest, BackCurvesOvershootByTheirOvershoot) {
    float highest = 0.0f;
    // Samples 101 points. The true peak may lie between two of them, which the tolerance of 0.002
    // allows for.
    for (int i = 0; i <= 100; ++i) highest = std::max(highest, EvaluateEase(Ease::OutBack, i / 100.0f));
    EXPECT_NEAR(highest, 1.1f, 0.002f) << "the default overshoot is 10 %";
    EXPECT_LT(EvaluateEase(Ease::OutBack, 0.5f, 0.5f), EvaluateEase(Ease::OutBack, 0.5f))
        << "a smaller overshoot bends less";
    // Without overshoot the back curve is the plain cubic, 0.875 at one half.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBack, 0.5f, 0.0f), EvaluateEase(Ease::OutCubic, 0.5f));
}

TEST(EaseTest, ProgressIsNotClamped) {
    // Progress past the end runs on along the formula: linear gives 1.5 for 1.5, and the square of
    // -1 is 1. Callers that need the range 0 to 1 must limit the progress themselves.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Linear, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, -1.0f), 1.0f);
}

TEST(EaseTest, NamesRoundTrip) {
    // Casting the index relies on the eases being numbered from 0 without gaps up to EASE_COUNT.
    for (int i = 0; i < engine::EASE_COUNT; ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease) << i;
    }
    EXPECT_EQ(engine::EaseFromName("OutBack"), Ease::OutBack);
    // Names are matched with their exact case, and an unknown one gives an empty result rather
    // than a default ease.
    EXPECT_FALSE(engine::EaseFromName("outback").has_value());
    EXPECT_FALSE(engine::EaseFromName("").has_value());
}

// The game eases some numbers by hand; both layers must draw the same curves.
TEST(EaseTest, CurvesMatchTheGamesHandEasing) {
    using canopy::EasingHelper;
    using canopy::EasingType;
    // Pairs 22 of the 25 eases in the table above; the three back curves are left out.
    const std::vector<std::pair<Ease, EasingType>> pairs = {
        {Ease::Linear, EasingType::EaseLinear},       {Ease::InQuad, EasingType::EaseInQuad},
        {Ease::OutQuad, EasingType::EaseOutQuad},     {Ease::InOutQuad, EasingType::EaseInOutQuad},
        {Ease::InSine, EasingType::EaseInSine},       {Ease::OutSine, EasingType::EaseOutSine},
        {Ease::InOutSine, EasingType::EaseInOutSine}, {Ease::InExpo, EasingType::EaseInExpo},
        {Ease::OutExpo, EasingType::EaseOutExpo},     {Ease::InOutExpo, EasingType::EaseInOutExpo},
        {Ease::InCirc, EasingType::EaseInCirc},       {Ease::OutCirc, EasingType::EaseOutCirc},
        {Ease::InOutCirc, EasingType::EaseInOutCirc}, {Ease::InCubic, EasingType::EaseInCubic},
        {Ease::OutCubic, EasingType::EaseOutCubic},   {Ease::InOutCubic, EasingType::EaseInOutCubic},
        {Ease::InQuart, EasingType::EaseInQuart},     {Ease::OutQuart, EasingType::EaseOutQuart},
        {Ease::InOutQuart, EasingType::EaseInOutQuart}, {Ease::InQuint, EasingType::EaseInQuint},
        {Ease::OutQuint, EasingType::EaseOutQuint},   {Ease::InOutQuint, EasingType::EaseInOutQuint},
    };
    for (const auto& [ease, type] : pairs)
        for (int i = 0; i <= 40; ++i) {
            // 41 samples in steps of 0.025, with both ends included, so the unpinned ends of the
            // exponential curves must agree too.
            const float x = i / 40.0f;
            EXPECT_NEAR(EvaluateEase(ease, x), EasingHelper::Ease(type, x), 1e-6f)
                << engine::EaseName(ease) << " at " << x;
        }
}

}  // namespace
