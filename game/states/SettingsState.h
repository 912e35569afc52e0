#pragma once
// The settings, opened from the HUD's Settings button: carries out what the
// settings popup asks for. The sound switches set the audio's global
// volumes, the notification switch the notification preference; each change
// is reported. "Replay intro" saves, then restarts the game at the intro,
// which loads the save again. The reset asks twice, then starts a fresh
// world. Camera dragging is off meanwhile; closing returns to the idle
// state.
//
// Both restarts dispose the old world and block saving until the next world
// is linked, so the disposed world is never written over the save.

#include "engine/core/ConnectionGroup.h"
#include "game/services/SoundSettings.h"
#include "game/states/AbstractState.h"

namespace canopy {

class SettingsState : public AbstractState {
public:
    static constexpr const char* INTRO_SCENE = "Intro";
    // Lets the first alert go before the second shows.
    static constexpr float SECOND_ALERT_DELAY = 0.1f;

    // Sets the channel's volume and reports the change.
    static void ApplySound(SoundSettings::Channel channel, bool on);
    // The second alert's action: the old world goes, the save and the seen
    // intro are forgotten, and the game starts again at the intro.
    static void ResetProgression();
    // Saves, then starts again at the intro, which plays and loads the save.
    static void ReplayIntro();
    // Nothing may write the world from here on: it is about to go.
    static void BlockSavingAndDispose();
    // The block is lifted once the next world is linked.
    static void RestartAtIntro();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    void OnToggleNotifications(bool on);
    void OnResetProgression();
    void OnClose();
    static void ShowSecondResetAlert();

    engine::ConnectionGroup screenSignals;
};

}  // namespace canopy
