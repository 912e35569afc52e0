#pragma once
// An unlocked raid: its countdown while it runs. The button leaves once
// the raid is completed.
//
// Nodes below the button: Button/Countdown (a Text).

#include "game/ui/lists/AnimatedButtonContainerItem.h"
#include "game/ui/utilitybar/IUtilityBarWidgetItem.h"

namespace canopy {

class Raid;

class UtilityBarWidgetRaidItem : public AnimatedButtonContainerItem<Raid*>, public IUtilityBarWidgetItem {
public:
    int Priority() const override { return 4000; }

    void OnSetup(Raid* const& raid) override;
    void OnDispose() override {}
    void Refresh();

    std::string CountdownText() const;
    bool IsCountdownShown() const { return IsNodeShown(GetSceneObject(), "Button/Countdown"); }

private:
    void ShowCountdown();
};

}  // namespace canopy
