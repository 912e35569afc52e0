#pragma once
// Placeholder of the screen kept by the interface's owner: only what the
// interaction states call.

#include "game/core/Signal.h"
#include "game/ui/AbstractScreen.h"

namespace canopy {

class HUDScreen : public AbstractScreen<HUDScreen> {
public:
    Signal<> FaunaClickedSignal;
    Signal<> NewsfeedClickedSignal;
    Signal<> SettingsClickedSignal;
    Signal<> DecorationsClickedSignal;
    Signal<> AchievementsClickedSignal;
    Signal<> QuestClickedSignal;
    Signal<> WaterClickedSignal;
    std::string GetScreenName() const override { return "NONE"; }

protected:
    void OnShow() override {}
    void OnHide() override {}
};

}  // namespace canopy
