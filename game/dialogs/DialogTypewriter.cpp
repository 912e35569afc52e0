/*
 * Cuts a line into characters once, on construction, then reveals them against a running wait. The
 * owner calls Step once per frame until it returns false; Step spends the frame's time, RevealOne
 * adds the pause before the next character, and Markup gives the text to draw. An empty line is
 * complete on the first Step.
 */
#include "game/dialogs/DialogTypewriter.h"

#include <utility>

namespace canopy {

namespace {

std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Where each character ends; a tag is joined to the character after it.
std::vector<std::size_t> CharacterEnds(const std::string& text) {
    std::vector<std::size_t> ends;
    std::size_t at = 0;
    while (at < text.size()) {
        while (text[at] == '<') {
            const std::size_t close = text.find('>', at);
            if (close == std::string::npos) break;
            at = close + 1;
            if (at >= text.size()) break;
        }
        if (at >= text.size()) {
            // Trailing tags join the last character; a line of nothing but tags becomes one
            // character.
            if (!ends.empty()) ends.back() = text.size();
            else ends.push_back(text.size());
            break;
        }
        at += SequenceLength(static_cast<unsigned char>(text[at]));
        if (at > text.size()) at = text.size();
        ends.push_back(at);
    }
    return ends;
}

}  // namespace

// The groups are held by reference, so the caller's list must outlive this object.
DialogTypewriter::DialogTypewriter(std::string line, float defaultWait, const std::vector<DialogCharacterGroup>& groups)
    : text(std::move(line)), defaultWait(defaultWait), groups(groups), cuts(CharacterEnds(text)) {}

int DialogTypewriter::GroupOf(std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : cuts[index - 1];
    const std::string character = text.substr(begin, cuts[index] - begin);
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (!character.empty() && groups[g].Characters.find(character) != std::string::npos) return static_cast<int>(g);
    return -1;
}

bool DialogTypewriter::Step(float deltaSeconds) {
    if (shown >= cuts.size()) return false;
    wait -= deltaSeconds;
    // Time left over carries on. For "Hi!" with a default wait of 0.05 and frames of 0.016, H
    // shows on frame 1, i on frame 4 and ! on frame 5; Step returns false on frame 6.
    while (wait <= 0.0f && shown < cuts.size()) {
        RevealOne();
        if (shown + 1 >= cuts.size()) break;
    }
    return true;
}

void DialogTypewriter::RevealOne() {
    ++shown;
    if (shown + 1 >= cuts.size()) return;
    const int group = GroupOf(shown);
    if (group == previousGroup) {
        wait += defaultWait;
        return;
    }
    // The pause belongs to the group being left: in "a..bc" the first full stop and the second
    // each wait the default time, and b waits the full stops' WaitDuration.
    wait += previousGroup < 0 ? defaultWait : groups[static_cast<std::size_t>(previousGroup)].WaitDuration;
    previousGroup = group;
}

std::string DialogTypewriter::Markup(const std::string& hidePrefix, const std::string& hideSuffix) const {
    if (shown >= cuts.size()) return text;
    const std::size_t split = shown == 0 ? 0 : cuts[shown - 1];
    return text.substr(0, split) + hidePrefix + text.substr(split) + hideSuffix;
}

}  // namespace canopy
