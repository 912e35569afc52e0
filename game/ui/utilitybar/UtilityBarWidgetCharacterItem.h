#pragma once
// A character at work: its icon with a working mark, or a check mark once
// its job is done. The bar makes it when the character takes a job and
// removes it when the character is released.
//
// Nodes below the button: Button/Icon, Button/Working, Button/Checkmark.

#include "game/ui/lists/AnimatedButtonContainerItem.h"
#include "game/ui/utilitybar/IUtilityBarWidgetItem.h"

namespace canopy {

class Character;

class UtilityBarWidgetCharacterItem : public AnimatedButtonContainerItem<Character*>, public IUtilityBarWidgetItem {
public:
    int Priority() const override { return 1000; }

    void OnSetup(Character* const& character) override;
    void OnDispose() override {}
    // The marks follow the job: working until it is done.
    void Refresh();
    bool IsCheckmarkShown() const { return IsNodeShown(GetSceneObject(), "Button/Checkmark"); }
    bool IsWorkingShown() const { return IsNodeShown(GetSceneObject(), "Button/Working"); }
};

}  // namespace canopy
