#pragma once
// One line of a dialog: its text, its speaker (none for a pause), its side
// on the dialog screen and the behaviours that run when it is shown.

#include <string>
#include <vector>

namespace canopy {

class CharacterType;
class DialogBehaviourComponent;

class IDialogEntry {
public:
    virtual ~IDialogEntry() = default;
    virtual std::string Text() const = 0;
    // None for a pause entry, whose text is its length in seconds.
    virtual const CharacterType* Character() const = 0;
    virtual bool IsPortraitLeft() const = 0;
    virtual std::vector<DialogBehaviourComponent*> Behaviours() const = 0;
    virtual void TriggerBehaviours() = 0;
};

}  // namespace canopy
