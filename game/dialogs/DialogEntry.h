/*
 * Holds a line's text, speaker and portrait side in plain fields that can be changed after
 * construction, and carries no behaviours.
 */
#pragma once
// A line built in code for a one-off message; shown on the right.

#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/IDialogEntry.h"

namespace canopy {

class DialogEntry : public IDialogEntry {
public:
    DialogEntry(std::string text, const CharacterType* character) : text(std::move(text)), character(character) {}

    std::string Text() const override { return text; }
    const CharacterType* Character() const override { return character; }
    bool IsPortraitLeft() const override { return portraitLeft; }
    std::vector<DialogBehaviourComponent*> Behaviours() const override { return {}; }
    void TriggerBehaviours() override {}

    void SetText(std::string value) { text = std::move(value); }
    void SetCharacter(const CharacterType* value) { character = value; }
    void SetPortraitLeft(bool value) { portraitLeft = value; }

private:
    std::string text;
    // Not owned: the character type has to outlive the entry. Null makes DialogPause treat the
    // line as a pause, with its text read as seconds.
    const CharacterType* character;
    bool portraitLeft = false;
};

}  // namespace canopy
