#pragma once
// One line parsed from a dialog script. The behaviours it names live on the
// dialog's scene object; the line only points at them.

#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/DialogBehaviourComponent.h"
#include "game/dialogs/IDialogEntry.h"

namespace canopy {

class DialogEntryZintScript : public IDialogEntry {
public:
    DialogEntryZintScript(std::string text, const CharacterType* character, bool isLeft,
                          std::vector<DialogBehaviourComponent*> dialogBehaviours)
        : text(std::move(text)), character(character), isLeft(isLeft), dialogBehaviours(std::move(dialogBehaviours)) {}

    std::string Text() const override { return text; }
    const CharacterType* Character() const override { return character; }
    bool IsPortraitLeft() const override { return isLeft; }
    std::vector<DialogBehaviourComponent*> Behaviours() const override { return dialogBehaviours; }
    void TriggerBehaviours() override {
        for (DialogBehaviourComponent* behaviour : dialogBehaviours) behaviour->Trigger();
    }

private:
    std::string text;
    const CharacterType* character;
    bool isLeft;
    std::vector<DialogBehaviourComponent*> dialogBehaviours;
};

}  // namespace canopy
