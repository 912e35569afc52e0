// Curves and gradients as scene authors draw them: linear between keys,
// flat beyond the ends, unset without keys.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/tween/Curve.h"
#include "engine/tween/Gradient.h"

namespace {

using engine::Curve;
using engine::Gradient;
using engine::Vector4;

// Each row reads its keys into a new curve, so no keys carry over from the row before.
TEST(CurveTest, EvaluatesLinearlyBetweenKeysAndFlatBeyond) {
    struct Case {
        const char* what;
        nlohmann::json keys;
        float time;
        float expected;
    };
    // Halfway: 0.5 lies (0.5 - 0.2) / (0.8 - 0.2) = 0.5 along the span, which gives 1 + 0.5 * 2 =
    // 2. Where two keys share a time, the earlier one counts at that exact time and the later one
    // just after it. That makes the order of equal keys matter, so sorting has to keep it.
    const Case cases[] = {
        {"one number is flat", 0.4, 7.0f, 0.4f},
        {"before the first key", {{0.2, 1.0}, {0.8, 3.0}}, 0.0f, 1.0f},
        {"on the first key", {{0.2, 1.0}, {0.8, 3.0}}, 0.2f, 1.0f},
        {"halfway", {{0.2, 1.0}, {0.8, 3.0}}, 0.5f, 2.0f},
        {"on the last key", {{0.2, 1.0}, {0.8, 3.0}}, 0.8f, 3.0f},
        {"past the last key", {{0.2, 1.0}, {0.8, 3.0}}, 2.0f, 3.0f},
        {"keys out of order are sorted", {{1.0, 0.0}, {0.0, 1.0}}, 0.25f, 0.75f},
        {"a step where two keys share a time", {{0.0, 0.0}, {0.5, 0.0}, {0.5, 1.0}, {1.0, 1.0}}, 0.5f, 0.0f},
        {"just past a step", {{0.0, 0.0}, {0.5, 0.0}, {0.5, 1.0}, {1.0, 1.0}}, 0.51f, 1.0f},
        {"three keys, second span", {{0.0, 0.0}, {0.5, 1.0}, {1.0, 0.0}}, 0.75f, 0.5f},
    };
    for (const Case& c : cases) {
        Curve curve;
        ASSERT_TRUE(curve.Read(c.keys)) << c.what;
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
    }
}

TEST(CurveTest, AnUnsetCurveGivesTheFallbackAndAMalformedOneIsRefused) {
    Curve curve;
    EXPECT_FALSE(curve.IsSet());
    // The second argument is returned as it is while the curve has no keys.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.3f, 9.0f), 9.0f);
    // The same curve goes through all the bad values, so one that left keys behind would also show
    // in the next round.
    for (const nlohmann::json& bad : {nlohmann::json("steep"), nlohmann::json{{0.0}}, nlohmann::json{{0.0, "a"}}}) {
        EXPECT_FALSE(curve.Read(bad)) << bad.dump();
        EXPECT_FALSE(curve.IsSet()) << "unchanged by " << bad.dump();
    }
}

TEST(GradientTest, BlendsColoursBetweenKeysAndIsFlatBeyond) {
    const Gradient gradient({{0.0f, Vector4(1.0f)}, {0.5f, Vector4(0.0f, 0.0f, 0.0f, 1.0f)}, {1.0f, Vector4(0.0f, 0.0f, 1.0f, 0.0f)}});
    struct Case {
        float time;
        Vector4 expected;
    };
    // At 0.25 white and black mix to 0.5 while alpha stays 1. At 0.75 blue rises to 0.5 as alpha
    // falls to 0.5, so alpha is blended like the other channels.
    const Case cases[] = {
        {-1.0f, Vector4(1.0f)},
        {0.25f, Vector4(0.5f, 0.5f, 0.5f, 1.0f)},
        {0.5f, Vector4(0.0f, 0.0f, 0.0f, 1.0f)},
        {0.75f, Vector4(0.0f, 0.0f, 0.5f, 0.5f)},
        {3.0f, Vector4(0.0f, 0.0f, 1.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        const Vector4 got = gradient.Evaluate(c.time);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-5f) << "time " << c.time << " channel " << i;
    }
}

TEST(GradientTest, ReadsKeysOrOneColourAndRefusesTheMalformed) {
    Gradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.5f, Vector4(0.25f)), Vector4(0.25f)) << "unset: the fallback";
    ASSERT_TRUE(gradient.Read(nlohmann::json::parse(R"([[0, "#000000"], [1, "#FFFFFF"]])")));
    EXPECT_NEAR(gradient.Evaluate(0.5f).g, 0.5f, 1e-5f);
    // A single colour replaces the two keys and holds at every time.
    ASSERT_TRUE(gradient.Read("#FF0000"));
    EXPECT_EQ(gradient.Evaluate(0.9f), Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    // A failed read must leave the red from before in place, not an empty gradient.
    EXPECT_FALSE(gradient.Read(nlohmann::json::parse(R"([[0, "not a colour"]])")));
    EXPECT_EQ(gradient.Evaluate(0.9f), Vector4(1.0f, 0.0f, 0.0f, 1.0f)) << "unchanged";
}

}  // namespace
