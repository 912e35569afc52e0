#pragma once
// Texts the game builds from numbers: countdowns and shortened counters.
// They use fixed unit letters and are not translated. Also small rewrites of
// identifiers between their spellings; these treat only ASCII letters and
// digits as such and leave every other byte as it is.

#include <optional>
#include <string>
#include <string_view>

namespace canopy {

class StringHelper {
public:
    // "1h 2m", "45s", "1d 1h 1m 1s": days, hours, minutes and seconds, largest
    // first, at most maxUnits of them (0 or less: no limit). Seconds are raised
    // to the next whole second. A zero unit is shown only after a written unit
    // and only with showEmptyUnits. Nothing to show gives the empty text.
    static std::string GetCountdownText(float seconds, int maxUnits, bool showEmptyUnits);

    // "1M" above 999999, "25K" from 10^preferredNumberCount on, else the
    // value in decimal.
    static std::string AbbreviateInt(int value, int preferredNumberCount);

    // "HelloWorld" gives "hello-world": split before every upper-case letter
    // but a first one, joined with "-", lower-cased. None for an empty text.
    static std::optional<std::string> PascalToLowerDash(std::string_view text);
    // "hello-world" gives "HelloWorld": the words between dashes (empty ones
    // dropped), each with its first letter upper-cased and the rest
    // lower-cased. None for an empty text.
    static std::optional<std::string> LowerDashToPascal(std::string_view text);
    // The first character upper-cased. None for an empty text.
    static std::optional<std::string> CapitalizeFirstChar(std::string_view text);
    // "HelloWorld" gives "Hello World": a space before every upper-case
    // letter but a first one.
    static std::string AddSpaceBetweenUpperChars(std::string_view text);
    // The text without its decimal digits and dashes.
    static std::string RemoveNumbers(std::string_view text);
    // The letter of the alphabet at the index ("A" for 0); the empty text
    // outside 0 to 25.
    static std::string TextToNumber(int index);
};

}  // namespace canopy
