/*
 * Connects the switches and buttons of the settings popup to their effects. Awake loads the stored
 * values into the switches and then subscribes; after that a sound switch raises its signal and
 * stores its preference, while the notification switch and the intro and reset buttons only raise
 * signals. The language, bug report and logo buttons are handled here directly. The connections
 * share one group, which OnDestroy resets.
 */
#include "game/ui/screens/SettingsScreen.h"

#include "engine/core/Log.h"
#include "engine/net/InternetAccess.h"
#include "game/core/BuildParameters.h"
#include "game/save/SaveCopy.h"
#include "game/services/Clipboard.h"
#include "game/services/Localization.h"
#include "game/services/Notifications.h"
#include "game/ui/screens/BugReportScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/LanguagesScreen.h"
#include "game/world/World.h"

namespace canopy {

using Channel = SoundSettings::Channel;

void SettingsScreen::BindNodes(engine::UiBinder& bind) {
    AbstractPopup<SettingsScreen>::BindNodes(bind);
    musicToggle = bind.Get<AnimatedToggle>("Panel/Music");
    sfxToggle = bind.Get<AnimatedToggle>("Panel/Effects");
    ambienceToggle = bind.Get<AnimatedToggle>("Panel/Ambience");
    notificationsToggle = bind.Get<AnimatedToggle>("Panel/Notifications");
    replayIntroButton = bind.Get<AnimatedButton>("Panel/ReplayIntro");
    languagesButton = bind.Get<AnimatedButton>("Panel/Language");
    bugReportButton = bind.Get<AnimatedButton>("Panel/BugReport");
    resetProgressionButton = bind.Get<AnimatedButton>("Panel/Reset");
    logoButton = bind.Get<AnimatedButton>("Panel/Logo");
}

void SettingsScreen::Awake() {
    AbstractPopup<SettingsScreen>::Awake();
    TakeStoredValues();
    Subscribe();
}

void SettingsScreen::OnDestroy() {
    AbstractPopup<SettingsScreen>::OnDestroy();
    // The handlers capture this popup, so they must be disconnected before it goes, or a later
    // click would call into a destroyed object.
    subscriptions.Reset();
}

void SettingsScreen::TakeStoredValues() {
    if (AnimatedToggle* toggle = musicToggle.Get()) toggle->SetToggleValue(SoundSettings::IsOn(Channel::Music));
    if (AnimatedToggle* toggle = sfxToggle.Get()) toggle->SetToggleValue(SoundSettings::IsOn(Channel::SFX));
    if (AnimatedToggle* toggle = ambienceToggle.Get()) toggle->SetToggleValue(SoundSettings::IsOn(Channel::Ambience));
    if (AnimatedToggle* toggle = notificationsToggle.Get()) toggle->SetToggleValue(Notifications::Enabled());
}

// Meant to run once, from Awake: the group only grows here, so a second call would connect every
// handler again and one click would raise its signal twice. A control whose node was not bound is
// skipped.
void SettingsScreen::Subscribe() {
    if (AnimatedToggle* toggle = musicToggle.Get())
        subscriptions += toggle->OnValueChange.Connect([this](bool on) { OnSoundChanged(Channel::Music, ToggleMusicSignal, on); });
    if (AnimatedToggle* toggle = sfxToggle.Get())
        subscriptions += toggle->OnValueChange.Connect([this](bool on) { OnSoundChanged(Channel::SFX, ToggleSFXSignal, on); });
    if (AnimatedToggle* toggle = ambienceToggle.Get())
        subscriptions += toggle->OnValueChange.Connect(
            [this](bool on) { OnSoundChanged(Channel::Ambience, ToggleAmbienceSignal, on); });
    // Nothing is stored here for notifications; the new value leaves only with the signal.
    if (AnimatedToggle* toggle = notificationsToggle.Get())
        subscriptions += toggle->OnValueChange.Connect([this](bool on) { ToggleNotificationSignal.Dispatch(on); });
    if (AnimatedButton* button = replayIntroButton.Get())
        subscriptions += button->OnClick.Connect([this] { ReplayIntroSignal.Dispatch(); });
    if (AnimatedButton* button = resetProgressionButton.Get())
        subscriptions += button->OnClick.Connect([this] { ResetProgressionSignal.Dispatch(); });
    if (AnimatedButton* button = languagesButton.Get())
        subscriptions += button->OnClick.Connect(this, &SettingsScreen::OnLanguagesButtonClicked);
    if (AnimatedButton* button = bugReportButton.Get())
        subscriptions += button->OnClick.Connect(this, &SettingsScreen::OnBugReportButtonClicked);
    if (AnimatedButton* button = logoButton.Get())
        subscriptions += button->OnClick.Connect(this, &SettingsScreen::OnLogoClicked);
}

// Shared by the three sound switches, each passing its own channel and signal. Listeners run
// before this call to Store, so they should use the value handed to them instead of reading the
// preference back.
void SettingsScreen::OnSoundChanged(Channel channel, Signal<bool>& signal, bool on) {
    signal.Dispatch(on);
    SoundSettings::Store(channel, on);
}

void SettingsScreen::OnLanguagesButtonClicked() {
    if (LanguagesScreen* languages = LanguagesScreen::Instance()) languages->Show();
}

void SettingsScreen::OnBugReportButtonClicked() {
    // An unset std::function tests as false, so the engine's check answers unless HasInternet was
    // assigned. Assigning it lets a caller choose either branch whatever the device's connection.
    if (HasInternet ? HasInternet() : engine::InternetAccess::Available()) {
        if (BugReportScreen* report = BugReportScreen::Instance()) report->Show();
        return;
    }
    // Offline, the report stays closed and a translated label says why; if there is no label
    // screen, the click has no effect.
    if (LabelScreen* labels = LabelScreen::Existing())
        labels->SpawnLabel(Localization::GetTranslation("UI/Label/InternetRequired"), true);
}

void SettingsScreen::OnLogoClicked() {
    // Builds other than debug leave here, before the save is read or the clipboard touched.
    if (!BuildParameters::DebugBuild()) return;
    Clipboard::SetText(SaveCopy::Of(World::Instance()));
    engine::Log::Info("Settings: the save was copied to the clipboard");
}

}  // namespace canopy
