/*
 * Connects the settings popup's signals to this state's handlers for as long as the state is
 * active. A switch goes to its service first and is then reported to analytics. A reset passes
 * through a chain: OnResetProgression shows an alert, its action schedules ShowSecondResetAlert,
 * and that alert's action runs ResetProgression. ResetProgression and ReplayIntro share the same
 * frame, with BlockSavingAndDispose before RestartAtIntro, and differ in whether the save is
 * written beforehand or deleted in between.
 */
#include "game/states/SettingsState.h"

#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/core/RoutineHost.h"
#include "game/core/startup/PlayVideoComponent.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/services/Analytics.h"
#include "game/services/Localization.h"
#include "game/services/Notifications.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/LanguagesScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {

namespace {

using Channel = SoundSettings::Channel;

void SetDragging(bool on) {
    if (CameraView::Exists()) CameraView::Instance()->EnableDragging = on;
}

SettingName SettingOf(Channel channel) {
    switch (channel) {
        case Channel::Music: return SettingName::MUSIC;
        case Channel::SFX: return SettingName::SFX;
        case Channel::Ambience: return SettingName::Ambiance;
    }
    // Reached only by a value that matches none of the cases; it is then reported as music.
    return SettingName::MUSIC;
}

// The base gives three translation keys: "UI/Screen/Alert/ResetProgression" becomes that text plus
// "/Title", "/Description" and "/Button". Without an alert screen the action is dropped, so a
// reset cannot get past a question that was never shown.
void ShowAlert(const std::string& base, AlertScreen::Action mainAction) {
    AlertScreen* alert = AlertScreen::Instance();
    if (!alert) return;
    alert->Show(ScreenCategory::GENERAL, ScreenName::NONE, Localization::GetTranslation(base + "/Title"),
                Localization::GetTranslation(base + "/Description"), Localization::GetTranslation(base + "/Button"),
                std::move(mainAction), nullptr);
}

}  // namespace

void SettingsState::ApplySound(Channel channel, bool on) {
    SoundSettings::Apply(channel, on);
    Analytics::Service().DispatchSettingChanged(SettingOf(channel), Analytics::SettingText(on));
}

void SettingsState::OnActivate() {
    if (SettingsScreen* screen = SettingsScreen::Instance()) {
        // The connections are collected in screenSignals because some of them hold this state's
        // pointer; OnDeactivate resets the group, so they end with the activation and do not pile
        // up when the settings are opened again.
        screenSignals += screen->ToggleMusicSignal.Connect([](bool on) { ApplySound(Channel::Music, on); });
        screenSignals += screen->ToggleSFXSignal.Connect([](bool on) { ApplySound(Channel::SFX, on); });
        screenSignals += screen->ToggleAmbienceSignal.Connect([](bool on) { ApplySound(Channel::Ambience, on); });
        screenSignals += screen->ToggleNotificationSignal.Connect(this, &SettingsState::OnToggleNotifications);
        screenSignals += screen->ResetProgressionSignal.Connect(this, &SettingsState::OnResetProgression);
        screenSignals += screen->ReplayIntroSignal.Connect(&SettingsState::ReplayIntro);
        screenSignals += screen->CloseSignal.Connect(this, &SettingsState::OnClose);
        screen->Show();
    }
    SetDragging(false);
}

void SettingsState::OnDeactivate() {
    screenSignals.Reset();
    if (SettingsScreen* screen = SettingsScreen::Existing()) screen->Hide();
    // The languages popup goes too, so that it does not stay open once the settings are left.
    if (LanguagesScreen* languages = LanguagesScreen::Existing()) languages->Hide();
    SetDragging(true);
}

void SettingsState::OnToggleNotifications(bool on) {
    Notifications::SetEnabled(on);
    Analytics::Service().DispatchSettingChanged(SettingName::ReceiveNotification, Analytics::SettingText(on));
}

void SettingsState::OnResetProgression() {
    ShowAlert("UI/Screen/Alert/ResetProgression",
              [] { RoutineHost::Delay(SECOND_ALERT_DELAY, &SettingsState::ShowSecondResetAlert, true, false); });
}

void SettingsState::ShowSecondResetAlert() {
    ShowAlert("UI/Screen/Alert/ResetProgressionConfirmation", &SettingsState::ResetProgression);
}

void SettingsState::ResetProgression() {
    // Blocking comes before the keys are deleted, so that a save arriving in between cannot write
    // the old progress back.
    BlockSavingAndDispose();
    EventBus::ResetAllSignals();
    Analytics::Service().DispatchProgressionReset();
    engine::Preferences& prefs = engine::Runtime::Current().Prefs();
    prefs.DeleteKey(PlayVideoComponent::VIDEO_PREFIX);
    prefs.DeleteKey(Snapshot::SAVEFILE_PREFERENCES_KEY);
    RestartAtIntro();
}

void SettingsState::ReplayIntro() {
    // Has to come before the block and the disposal, while the world is still whole. Unlike in a
    // reset, the save's key is kept and only the video's is deleted.
    Serialization::Save();
    BlockSavingAndDispose();
    engine::Runtime::Current().Prefs().DeleteKey(PlayVideoComponent::VIDEO_PREFIX);
    RestartAtIntro();
}

void SettingsState::BlockSavingAndDispose() {
    // Blocked before the disposal, so a save set off while the world is being taken apart finds
    // the block in place. RestartAtIntro lifts it under the same id, so the two calls belong
    // together.
    Serialization::Block(Serialization::RESTARTING_ID);
    if (World::Exists()) World::Instance()->Dispose();
}

void SettingsState::RestartAtIntro() {
    // Listened to only now: a reset clears the bus's listeners first.
    Serialization::LiftAtNextGameInitialized(Serialization::RESTARTING_ID);
    engine::Runtime::Current().Scenes().LoadSceneInPlaceOfAll(INTRO_SCENE);
}

void SettingsState::OnClose() {
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
}

}  // namespace canopy
