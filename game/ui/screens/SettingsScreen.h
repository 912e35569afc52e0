#pragma once
// The settings popup: switches for music, sound effects, ambience and
// notifications, and buttons to replay the intro, choose the language, send
// a bug report and reset the progress, under the game's logo. The sound
// switches store their own preferences (SoundSettings); everything else is
// raised as a signal for the settings state, except the language popup,
// which the screen opens itself. The logo is a hidden button: in debug
// builds it copies the whole save, Base64-encoded, to the clipboard.
//
// The switches take their stored values when the popup is made, before
// their changes are heard, so that raises nothing.
//
// Nodes: Background and CloseButton (both close), Panel/Logo,
// Panel/Music, Panel/Effects, Panel/Ambience, Panel/Notifications
// (AnimatedToggles), Panel/ReplayIntro, Panel/Language, Panel/BugReport,
// Panel/Reset (AnimatedButtons).

#include <functional>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/services/SoundSettings.h"
#include "game/ui/screens/AbstractPopup.h"
#include "game/ui/widgets/AnimatedToggle.h"

namespace canopy {

class SettingsScreen : public AbstractPopup<SettingsScreen> {
public:
    static constexpr const char* MUSIC_TOGGLE_KEY = SoundSettings::MUSIC_KEY;
    static constexpr const char* SFX_TOGGLE_KEY = SoundSettings::SFX_KEY;
    static constexpr const char* AMBIENCE_TOGGLE_KEY = SoundSettings::AMBIENCE_KEY;

    Signal<bool> ToggleMusicSignal;
    Signal<bool> ToggleSFXSignal;
    Signal<bool> ToggleAmbienceSignal;
    Signal<bool> ToggleNotificationSignal;
    Signal<> ResetProgressionSignal;
    Signal<> ReplayIntroSignal;

    AnimatedToggle* MusicToggle() const { return musicToggle.Get(); }
    AnimatedToggle* SFXToggle() const { return sfxToggle.Get(); }
    AnimatedToggle* AmbienceToggle() const { return ambienceToggle.Get(); }
    AnimatedToggle* NotificationsToggle() const { return notificationsToggle.Get(); }

    // Whether the device reports internet access, asked before the bug
    // report opens; unset, engine::InternetAccess answers.
    static inline std::function<bool()> HasInternet;

    // What the logo copies in debug builds; public for the logo's test.
    void OnLogoClicked();

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::SETTINGS; }
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::SETTINGS)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override { GetSceneObject().SetActive(true); }
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    void TakeStoredValues();
    void Subscribe();
    void OnSoundChanged(SoundSettings::Channel channel, Signal<bool>& signal, bool on);
    void OnLanguagesButtonClicked();
    void OnBugReportButtonClicked();

    engine::Handle<AnimatedToggle> musicToggle;
    engine::Handle<AnimatedToggle> sfxToggle;
    engine::Handle<AnimatedToggle> ambienceToggle;
    engine::Handle<AnimatedToggle> notificationsToggle;
    engine::Handle<AnimatedButton> replayIntroButton;
    engine::Handle<AnimatedButton> languagesButton;
    engine::Handle<AnimatedButton> bugReportButton;
    engine::Handle<AnimatedButton> resetProgressionButton;
    engine::Handle<AnimatedButton> logoButton;
    engine::ConnectionGroup subscriptions;
};

}  // namespace canopy
