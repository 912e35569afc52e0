/*
 * Checks helpers that turn durations, numbers, identifiers and dates into short texts. Most tests
 * hold a local table of inputs with the exact expected result and run one helper over its rows,
 * with a trace that names the row when a check fails. The texts are compared whole, so trailing
 * spaces and the difference between an empty text and no value count. The rows share no state, so
 * one can be added or moved without touching the others.
 */
#include "game/core/StringHelper.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "game/core/DateTimeHelper.h"

namespace canopy {
namespace {

// Seconds are rounded up to a whole number before they are split into units, so a running
// countdown reads "1s" until it is really over. 59.2 becomes 60 and gives "1m 0s"; 0.2 gives "1s";
// 60.001 becomes 61 and gives "1m 1s".
TEST(StringHelperTest, CountdownText) {
    struct Case {
        float seconds;
        // Greatest number of units to write, counted from the largest one present. Zero and
        // negative values both mean no limit.
        int maxUnits;
        // Whether zero units after the first written one appear. Units before it are left out
        // either way, so 45 seconds is "45s" and not "0m 45s".
        bool showEmptyUnits;
        const char* expected;
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit, so a limit of 2 cuts it to "1d 1h". For
    // 86405 the hours and minutes are zero: hidden ones do not use up the limit, which is why a
    // limit of 2 still reaches the seconds in "1d 5s".
    const Case cases[] = {
        // Running countdowns.
        {3725.0f, 2, true, "1h 2m"},
        {3605.0f, 2, true, "1h 0m"},
        {3600.0f, 2, true, "1h 0m"},
        {45.0f, 2, true, "45s"},
        {59.2f, 2, true, "1m 0s"},
        {129600.0f, 2, true, "1d 12h"},
        {0.0f, 2, true, ""},
        {0.2f, 2, true, "1s"},
        {86400.0f, 2, true, "1d 0h"},
        {90061.0f, 2, true, "1d 1h"},
        // Durations before a job starts.
        {60.0f, 0, false, "1m"},
        {90061.0f, 0, false, "1d 1h 1m 1s"},
        {3600.0f, 0, false, "1h"},
        {86405.0f, 0, false, "1d 5s"},
        {0.0f, 0, false, ""},
        // No limit but empty units shown: every unit after the first.
        {86405.0f, 0, true, "1d 0h 0m 5s"},
        {86405.0f, -1, true, "1d 0h 0m 5s"},
        // A limit without empty units counts only written units.
        {86405.0f, 1, false, "1d"},
        {86405.0f, 2, false, "1d 5s"},
        // An exact whole second is not raised.
        {61.0f, 0, false, "1m 1s"},
        {60.001f, 0, false, "1m 1s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, " + std::to_string(c.maxUnits) + " units, " +
                     (c.showEmptyUnits ? "empty shown" : "empty hidden"));
        EXPECT_EQ(StringHelper::GetCountdownText(c.seconds, c.maxUnits, c.showEmptyUnits), c.expected);
    }
}

// Converting a float to an integer type that cannot hold it is undefined in C++, so values like
// these need handling before any unit is computed. NaN gives the same empty text as zero.
TEST(StringHelperTest, CountdownTextSurvivesValuesNoTimerHolds) {
    EXPECT_EQ(StringHelper::GetCountdownText(std::numeric_limits<float>::quiet_NaN(), 2, true), "");
    // Only that these are computed without overflow matters (checked by the
    // sanitizers); the texts of such values are not used.
    EXPECT_FALSE(StringHelper::GetCountdownText(std::numeric_limits<float>::infinity(), 2, true).empty());
    EXPECT_FALSE(StringHelper::GetCountdownText(-std::numeric_limits<float>::infinity(), 0, false).empty());
    // Finite, yet close to the largest float, so a test for infinity alone would not cover it.
    EXPECT_FALSE(StringHelper::GetCountdownText(3.0e38f, 0, true).empty());
}

TEST(StringHelperTest, AbbreviateInt) {
    struct Case {
        int value;
        // Number of digits a value may have before its thousands are cut: with 4, 9999 stays and
        // 10000 becomes "10K". The rows of a million and more give "M" even when 9 digits are
        // allowed.
        int preferredNumberCount;
        const char* expected;
    };
    // Shortening cuts off and never rounds up: 999999 gives "999K", and the largest int gives
    // "2147M". The negative row stays unshortened. With 0 digits allowed even 5 is cut, and 5 /
    // 1000 leaves "0K"; with 100 the limit is far beyond what a power of ten in an int can
    // express.
    const Case cases[] = {
        {1234567, 4, "1M"},
        {1234567, 9, "1M"},
        {1000000, 3, "1M"},
        {999999, 3, "999K"},
        {25000, 4, "25K"},
        {10000, 4, "10K"},
        {9999, 4, "9999"},
        {999999, 6, "999999"},
        {1000, 3, "1K"},
        {999, 3, "999"},
        {0, 3, "0"},
        {-5000, 3, "-5000"},
        {std::numeric_limits<int>::max(), 3, "2147M"},
        {5, 0, "0K"},
        {5, 100, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.preferredNumberCount));
        EXPECT_EQ(StringHelper::AbbreviateInt(c.value, c.preferredNumberCount), c.expected);
    }
}

// Years, months and days are subtracted separately and without sign; this is not elapsed time.
// From 2019-12-31 to 2020-01-01 the fields differ by 1, 11 and 30, giving "1y 11m 30d " for a
// single day, and swapping the dates gives the same text.
TEST(DateTimeHelperTest, GetTimeBetweenComparesCalendarFields) {
    using engine::DateTime;
    struct Case {
        DateTime a;
        DateTime b;
        const char* expected;
    };
    // Each written unit ends in a space, the last one too. Leading zero units are dropped, while
    // zeros after a larger unit stay, as in "2m 0d ". Two times within the same day give "1d ".
    const Case cases[] = {
        {DateTime::Utc(2019, 12, 31), DateTime::Utc(2020, 1, 1), "1y 11m 30d "},
        {DateTime::Utc(2020, 1, 1), DateTime::Utc(2019, 12, 31), "1y 11m 30d "},
        {DateTime::Utc(2024, 5, 10), DateTime::Utc(2024, 5, 13), "3d "},
        {DateTime::Utc(2024, 5, 10, 8), DateTime::Utc(2024, 5, 10, 23, 59), "1d "},
        {DateTime::Utc(2024, 3, 10), DateTime::Utc(2024, 5, 10), "2m 0d "},
        {DateTime::Utc(2022, 5, 10), DateTime::Utc(2024, 5, 10), "2y 0m 0d "},
        {DateTime::Utc(2024, 1, 31), DateTime::Utc(2024, 2, 1), "1m 30d "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.ToIso8601() + " to " + c.b.ToIso8601());
        EXPECT_EQ(DateTimeHelper::GetTimeBetween(c.a, c.b), c.expected);
    }
}

TEST(StringHelperTest, IdentifierSpellings) {
    using Rewrite = std::optional<std::string> (*)(std::string_view);
    struct Case {
        const char* label;
        Rewrite rewrite;
        const char* text;
        // No value and an empty text are different results: empty input gives std::nullopt, while
        // "---" is valid input that leaves nothing over and gives "".
        std::optional<std::string> expected;
    };
    // A dash goes before each capital except a leading one, so "ABC" splits into single letters
    // and a digit stays with the word before it. In the other direction empty pieces between
    // dashes vanish and the rest of a word is lowered, so "WORLD" becomes "World".
    const Case cases[] = {
        {"pascal", StringHelper::PascalToLowerDash, "HelloWorld", "hello-world"},
        {"pascal", StringHelper::PascalToLowerDash, "helloWorld", "hello-world"},
        {"pascal", StringHelper::PascalToLowerDash, "ABC", "a-b-c"},
        {"pascal", StringHelper::PascalToLowerDash, "Tree2Grown", "tree2-grown"},
        {"pascal", StringHelper::PascalToLowerDash, "", std::nullopt},
        {"dash", StringHelper::LowerDashToPascal, "hello-world", "HelloWorld"},
        {"dash", StringHelper::LowerDashToPascal, "-hello--WORLD-", "HelloWorld"},
        {"dash", StringHelper::LowerDashToPascal, "---", ""},
        {"dash", StringHelper::LowerDashToPascal, "", std::nullopt},
        {"capitalize", StringHelper::CapitalizeFirstChar, "banana tree", "Banana tree"},
        {"capitalize", StringHelper::CapitalizeFirstChar, "9lives", "9lives"},
        {"capitalize", StringHelper::CapitalizeFirstChar, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " '" + c.text + "'");
        EXPECT_EQ(c.rewrite(c.text), c.expected);
    }
}

TEST(StringHelperTest, SpacesDigitsAndLetters) {
    using Rewrite = std::string (*)(std::string_view);
    struct Case {
        Rewrite rewrite;
        const char* text;
        const char* expected;
    };
    // Capitals in a row are separated one by one. RemoveNumbers takes the dashes in these rows
    // along with the digits, so a whole date becomes empty.
    const Case cases[] = {
        {StringHelper::AddSpaceBetweenUpperChars, "HelloWorld", "Hello World"},
        {StringHelper::AddSpaceBetweenUpperChars, "RainWaterABC", "Rain Water A B C"},
        {StringHelper::AddSpaceBetweenUpperChars, "plain", "plain"},
        {StringHelper::AddSpaceBetweenUpperChars, "", ""},
        {StringHelper::RemoveNumbers, "Tree-12 Banana3", "Tree Banana"},
        {StringHelper::RemoveNumbers, "2024-05-10", ""},
        {StringHelper::RemoveNumbers, "no digits", "no digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.rewrite(c.text), c.expected);
    }

    // Maps an index to a capital letter, 0 to "A" up to 25 to "Z". The values just outside at both
    // ends must give an empty text.
    const std::pair<int, const char*> letters[] = {{0, "A"}, {2, "C"}, {25, "Z"}, {26, ""}, {-1, ""}};
    for (const auto& [index, letter] : letters) EXPECT_EQ(StringHelper::TextToNumber(index), letter) << index;
}

// Here the elapsed span counts, unlike in GetTimeBetween: one day across New Year is 0 years. The
// sign follows the order of the arguments, so an earlier second date gives a negative count.
TEST(DateTimeHelperTest, YearsBetweenCountsWholeYearsOfTheSpan) {
    using engine::DateTime;
    struct Case {
        DateTime a;
        DateTime b;
        int expected;
    };
    // 2020-03-01 to 2021-02-28 is one day short of a year and counts as 0; the unfinished year is
    // dropped, not rounded.
    const Case cases[] = {
        {DateTime::Utc(2019, 12, 31), DateTime::Utc(2020, 1, 1), 0},
        {DateTime::Utc(2020, 3, 1), DateTime::Utc(2021, 3, 1), 1},
        {DateTime::Utc(2020, 3, 1), DateTime::Utc(2021, 2, 28), 0},
        {DateTime::Utc(2000, 6, 15), DateTime::Utc(2024, 6, 16), 24},
        {DateTime::Utc(2024, 6, 16), DateTime::Utc(2000, 6, 15), -24},
        {DateTime::Utc(2024, 6, 16, 10), DateTime::Utc(2024, 6, 16, 10), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.ToIso8601() + " to " + c.b.ToIso8601());
        EXPECT_EQ(DateTimeHelper::YearsBetweenDateTimes(c.a, c.b), c.expected);
    }
}

}  // namespace
}  // namespace canopy
