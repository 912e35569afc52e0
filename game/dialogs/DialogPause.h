#pragma once
// How long a pause entry (a line without a speaker, or with a blank text)
// hides the dialog screen. A speaker-less line's text is its length in
// seconds, written as a decimal number (blanks around it, a sign and an
// exponent allowed); anything else pauses for the default. Whatever it
// says, a pause ends: not a number gives the default, below zero gives
// nothing and every pause stops at the cap, so no line can hold the dialog
// (and with it the saving) for ever.

#include <optional>
#include <string>

namespace canopy {

class IDialogEntry;

class DialogPause {
public:
    static constexpr float DEFAULT_SECONDS = 2.0f;
    static constexpr float MAX_SECONDS = 60.0f;

    // The pause of the entry; none when it is a spoken line.
    static std::optional<float> Of(const IDialogEntry& entry);
    // The seconds a speaker-less line's text stands for.
    static float SecondsOf(const std::string& text);
    static bool IsBlank(const std::string& text);
};

}  // namespace canopy
