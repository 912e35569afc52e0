/*
 * Wires the feed screen's signals to this state while it is active and gives every exit one path,
 * OnClose. A connection error takes a detour first: it raises an alert, and closing that alert
 * calls OnClose.
 */
#include "game/states/NewsfeedState.h"

#include "game/services/Localization.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/NewsfeedScreen.h"

namespace canopy {

void NewsfeedState::OnActivate() {
    NewsfeedScreen* screen = NewsfeedScreen::Instance();
    if (!screen) return;
    // Connected before Show, so an error raised while the screen opens is already heard.
    listeners += screen->CloseSignal.Connect(this, &NewsfeedState::OnClose);
    listeners += screen->NewsItemClickedSignal.Connect([](const NewsfeedDataContent&) {});
    listeners += screen->ConnectionErrorSignal.Connect(this, &NewsfeedState::OnConnectionError);
    screen->Show();
}

void NewsfeedState::OnDeactivate() {
    if (NewsfeedScreen* screen = NewsfeedScreen::Existing()) screen->Hide();
    listeners.Reset();
}

void NewsfeedState::OnClose() {
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
}

void NewsfeedState::OnConnectionError(const std::string& error) {
    AlertScreen* alert = AlertScreen::Instance();
    if (!alert) return;
    // The empty text and the null callback stand for the unused main button, so only the last
    // callback, run on closing, leads out of the feed.
    alert->Show(ScreenCategory::GENERAL, ScreenName::ERROR_NO_INTERNET,
                Localization::GetTranslation("UI/Screen/Alert/ConnectionError/Title"),
                Localization::GetTranslation("UI/Screen/Alert/ConnectionError/Description", "error",
                                             Localization::PlainText(error)),
                "", nullptr, [this] { OnClose(); });
}

}  // namespace canopy
