#pragma once
// The pacing of a line's reveal, one frame at a time. A line is cut into
// characters (whole UTF-8 sequences; a markup tag goes with the character
// after it), the first is shown at once, and each next one waits the
// default time, except that a run of one group's characters (full stops,
// commas...) pays the group's wait once, before the first character of
// another kind. The last character follows one frame after the one before,
// and the line is done one frame after that.

#include <cstddef>
#include <string>
#include <vector>

namespace canopy {

struct DialogCharacterGroup {
    std::string Characters;
    float WaitDuration = 0.0f;
};

class DialogTypewriter {
public:
    DialogTypewriter(std::string text, float defaultWait, const std::vector<DialogCharacterGroup>& groups);

    // One frame of deltaSeconds; false once the whole line was shown on an
    // earlier frame (the line is then complete).
    bool Step(float deltaSeconds);

    std::size_t Shown() const { return shown; }
    std::size_t Length() const { return cuts.size(); }
    // The line so far: the shown characters, the rest inside the hide
    // markup, so the layout never moves while it is revealed.
    std::string Markup(const std::string& hidePrefix, const std::string& hideSuffix) const;
    const std::string& Text() const { return text; }

private:
    // The group of the character that starts at byte offset cut; -1 for none.
    int GroupOf(std::size_t index) const;
    void RevealOne();

    std::string text;
    float defaultWait;
    const std::vector<DialogCharacterGroup>& groups;
    // Byte offset where each character ends.
    std::vector<std::size_t> cuts;
    std::size_t shown = 0;
    int previousGroup = -1;
    float wait = 0.0f;
};

}  // namespace canopy
