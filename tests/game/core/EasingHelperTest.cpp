/*
 * Checks the easing curves both through EasingHelper::Ease, which picks a curve by its enumeration
 * value, and through the curve functions themselves. One shared table pairs the two, and the first
 * test proves that its order is that of the enumeration, which the lookup by type in the second
 * test relies on. The other tests then check known values, the ends of the curves, scaling by
 * start, change and duration, and a value outside the enumeration.
 */
#include "game/core/EasingHelper.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace canopy {
namespace {

// Ties an enumeration value to the function that Ease must choose for it. The name is used only in
// failure traces.
struct Curve {
    EasingType type;
    EasingHelper::Function function;
    const char* name;
    // Set for the three curves that do not both start at exactly 0 and end at exactly 1, so the
    // tests of the ends treat them apart.
    bool exponential;
};

// Every enumeration value next to the function of the same name.
const std::vector<Curve>& AllCurves() {
    // Built once, on the first call. Rows must stay in enumeration order, as the tests use an
    // enumeration value as the index.
    static const std::vector<Curve> curves = {
        {EasingType::EaseLinear, &EasingHelper::EaseLinear, "EaseLinear", false},
        {EasingType::EaseInQuad, &EasingHelper::EaseInQuad, "EaseInQuad", false},
        {EasingType::EaseOutQuad, &EasingHelper::EaseOutQuad, "EaseOutQuad", false},
        {EasingType::EaseInOutQuad, &EasingHelper::EaseInOutQuad, "EaseInOutQuad", false},
        {EasingType::EaseInSine, &EasingHelper::EaseInSine, "EaseInSine", false},
        {EasingType::EaseOutSine, &EasingHelper::EaseOutSine, "EaseOutSine", false},
        {EasingType::EaseInOutSine, &EasingHelper::EaseInOutSine, "EaseInOutSine", false},
        {EasingType::EaseInExpo, &EasingHelper::EaseInExpo, "EaseInExpo", true},
        {EasingType::EaseOutExpo, &EasingHelper::EaseOutExpo, "EaseOutExpo", true},
        {EasingType::EaseInOutExpo, &EasingHelper::EaseInOutExpo, "EaseInOutExpo", true},
        {EasingType::EaseInCirc, &EasingHelper::EaseInCirc, "EaseInCirc", false},
        {EasingType::EaseOutCirc, &EasingHelper::EaseOutCirc, "EaseOutCirc", false},
        {EasingType::EaseInOutCirc, &EasingHelper::EaseInOutCirc, "EaseInOutCirc", false},
        {EasingType::EaseInCubic, &EasingHelper::EaseInCubic, "EaseInCubic", false},
        {EasingType::EaseOutCubic, &EasingHelper::EaseOutCubic, "EaseOutCubic", false},
        {EasingType::EaseInOutCubic, &EasingHelper::EaseInOutCubic, "EaseInOutCubic", false},
        {EasingType::EaseInQuart, &EasingHelper::EaseInQuart, "EaseInQuart", false},
        {EasingType::EaseOutQuart, &EasingHelper::EaseOutQuart, "EaseOutQuart", false},
        {EasingType::EaseInOutQuart, &EasingHelper::EaseInOutQuart, "EaseInOutQuart", false},
        {EasingType::EaseInQuint, &EasingHelper::EaseInQuint, "EaseInQuint", false},
        {EasingType::EaseOutQuint, &EasingHelper::EaseOutQuint, "EaseOutQuint", false},
        {EasingType::EaseInOutQuint, &EasingHelper::EaseInOutQuint, "EaseInOutQuint", false},
    };
    return curves;
}

TEST(EasingHelperTest, EveryTypeHasItsNamedFunctionInEnumerationOrder) {
    // Asserted rather than expected, because the loop below indexes the table up to
    // EASING_TYPE_COUNT and would run past a shorter one.
    ASSERT_EQ(AllCurves().size(), static_cast<std::size_t>(EASING_TYPE_COUNT));
    for (int i = 0; i < EASING_TYPE_COUNT; ++i) {
        const Curve& curve = AllCurves()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(curve.name);
        EXPECT_EQ(static_cast<int>(curve.type), i);
        // Several points, off the ends, so two curves that agree at 0 and 1
        // cannot pass for each other.
        for (const float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
            // Compared exactly, since both sides should be the same function with the same
            // arguments. With a duration of 1.5 the points stand for progress from about 0.07 to
            // 0.6.
            EXPECT_EQ(EasingHelper::Ease(curve.type, t, 2.0f, 3.0f, 1.5f), curve.function(t, 2.0f, 3.0f, 1.5f));
            // Leaving out the last three arguments must mean start 0, change 1 and duration 1, so
            // the result is the bare curve.
            EXPECT_EQ(EasingHelper::Ease(curve.type, t), curve.function(t, 0.0f, 1.0f, 1.0f));
        }
    }
}

TEST(EasingHelperTest, KnownProgressValues) {
    struct Case {
        EasingType type;
        float progress;
        float expected;
    };
    // The values follow from the formulas. EaseInOutCubic at 0.25 is 4 * 0.25^3 = 0.0625 and at
    // 0.75 it mirrors that, 1 - 0.0625 = 0.9375. EaseOutExpo at 0.1 is 1 - 2^(-10 * 0.1) = 0.5,
    // and EaseInCirc at 0.5 is 1 - sqrt(1 - 0.25), about 0.1339746.
    const Case cases[] = {
        {EasingType::EaseInOutQuad, 0.5f, 0.5f},
        {EasingType::EaseInCubic, 0.5f, 0.125f},
        {EasingType::EaseOutSine, 1.0f, 1.0f},
        {EasingType::EaseInExpo, 0.0f, 0.0009765625f},
        {EasingType::EaseInQuad, 0.5f, 0.25f},
        {EasingType::EaseOutQuad, 0.5f, 0.75f},
        {EasingType::EaseOutCubic, 0.5f, 0.875f},
        {EasingType::EaseInQuart, 0.5f, 0.0625f},
        {EasingType::EaseOutQuart, 0.5f, 0.9375f},
        {EasingType::EaseInQuint, 0.5f, 0.03125f},
        {EasingType::EaseOutQuint, 0.5f, 0.96875f},
        {EasingType::EaseInOutCubic, 0.25f, 0.0625f},
        {EasingType::EaseInOutCubic, 0.75f, 0.9375f},
        {EasingType::EaseInOutQuart, 0.75f, 0.96875f},
        {EasingType::EaseInOutQuint, 0.25f, 0.015625f},
        {EasingType::EaseInOutSine, 0.5f, 0.5f},
        {EasingType::EaseInOutCirc, 0.5f, 0.5f},
        {EasingType::EaseInOutExpo, 0.5f, 0.5f},
        {EasingType::EaseOutExpo, 0.1f, 0.5f},
        {EasingType::EaseInExpo, 0.9f, 0.5f},
        {EasingType::EaseInSine, 1.0f / 3.0f, 0.1339746f},
        {EasingType::EaseOutCirc, 0.5f, 0.8660254f},
        {EasingType::EaseInCirc, 0.5f, 0.1339746f},
        // Progress outside 0..1 is not clamped.
        {EasingType::EaseLinear, 1.5f, 1.5f},
        {EasingType::EaseInQuad, -1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AllCurves()[static_cast<std::size_t>(c.type)].name + std::string(" at ") +
                     std::to_string(c.progress));
        // A small tolerance is needed because the sine and circle values are irrational and
        // written here rounded to seven places.
        EXPECT_NEAR(EasingHelper::Ease(c.type, c.progress), c.expected, 1e-6f);
    }
}

TEST(EasingHelperTest, CurvesRunFromZeroToOneExceptTheExponentialEnds) {
    for (const Curve& curve : AllCurves()) {
        if (curve.exponential) continue;
        SCOPED_TRACE(curve.name);
        // Exact equality, so that an animation begins and ends on its given values without a
        // visible jump.
        EXPECT_EQ(EasingHelper::Ease(curve.type, 0.0f), 0.0f);
        EXPECT_EQ(EasingHelper::Ease(curve.type, 1.0f), 1.0f);
    }
    // The formula 2^(10 * (t - 1)) gives 2^-10 = 0.0009765625 at 0 and reaches 1 only at the far
    // end.
    EXPECT_EQ(EasingHelper::Ease(EasingType::EaseInExpo, 0.0f), 0.0009765625f);
    EXPECT_EQ(EasingHelper::Ease(EasingType::EaseInExpo, 1.0f), 1.0f);
    EXPECT_EQ(EasingHelper::Ease(EasingType::EaseOutExpo, 0.0f), 0.0f);
    // The mirror image, 1 - 2^-10, so this curve stops just short of 1.
    EXPECT_EQ(EasingHelper::Ease(EasingType::EaseOutExpo, 1.0f), 0.9990234375f);
    // Each half is an exponential curve at half height, so the gap is half as large: 2^-11 at the
    // start and 1 - 2^-11 at the end.
    EXPECT_EQ(EasingHelper::Ease(EasingType::EaseInOutExpo, 0.0f), 0.00048828125f);
    EXPECT_EQ(EasingHelper::Ease(EasingType::EaseInOutExpo, 1.0f), 0.99951171875f);
}

TEST(EasingHelperTest, StartChangeAndDurationScaleEveryCurve) {
    for (const Curve& curve : AllCurves()) {
        SCOPED_TRACE(curve.name);
        // Time 2 of a duration of 2 is progress 1, so an ordinary curve gives 10 + 5 * 1 = 15.
        const float atEnd = EasingHelper::Ease(curve.type, 2.0f, 10.0f, 5.0f, 2.0f);
        if (curve.exponential) {
            // The exponential curves keep their gap, scaled by the change: EaseInOutExpo ends near
            // 14.9976 instead of 15.
            EXPECT_FLOAT_EQ(atEnd, 10.0f + 5.0f * EasingHelper::Ease(curve.type, 1.0f));
        } else {
            EXPECT_FLOAT_EQ(atEnd, 15.0f);
        }
        // Halfway through the duration is progress 0.5 of the normalized curve.
        EXPECT_FLOAT_EQ(EasingHelper::Ease(curve.type, 1.0f, 10.0f, 5.0f, 2.0f),
                        10.0f + 5.0f * EasingHelper::Ease(curve.type, 0.5f));
    }
}

TEST(EasingHelperTest, ValueOutsideTheEnumerationLogsAndKeepsTheStart) {
    engine::MemoryLogSink sink;
    // EASING_TYPE_COUNT is the first value past the last curve. The start of 7 tells the fallback
    // apart from a plain 0 and from the end value 8.
    EXPECT_EQ(EasingHelper::Ease(static_cast<EasingType>(EASING_TYPE_COUNT), 0.5f, 7.0f, 1.0f, 1.0f), 7.0f);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "No easing function"));
}

}  // namespace
}  // namespace canopy
