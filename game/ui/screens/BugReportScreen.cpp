/*
 * Gathers the typed feedback and the save toggle into a report, hands it to BugReportSender on a
 * routine, and turns the outcome into an alert. A click on the send button runs Send, which hides
 * the popup before the request starts; the callback later ends in Received or Failed. The sending
 * flag spans that gap and blocks a second report. The number of the last received report lives in
 * World, so ShowLatestReport and CopyReportNumber read it from there and not from a field here.
 */
#include "game/ui/screens/BugReportScreen.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/RoutineHost.h"
#include "game/services/BugReport.h"
#include "game/services/BugReportSender.h"
#include "game/services/Clipboard.h"
#include "game/services/Localization.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/AnimatedToggle.h"
#include "game/ui/widgets/AnimatedWidget.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// Existing() may give null, and the refusal then passes without a label.
void Tell(const char* term) {
    if (LabelScreen* labels = LabelScreen::Existing()) labels->SpawnLabel(Localization::GetTranslation(term), true);
}

}  // namespace

void BugReportScreen::BindNodes(engine::UiBinder& bind) {
    AbstractPopup<BugReportScreen>::BindNodes(bind);
    feedbackInputField = bind.Get<engine::InputField>("Panel/Feedback");
    includeSaveToggle = bind.Get<AnimatedToggle>("Panel/IncludeSave");
    sendButton = bind.Get<AnimatedButton>("Panel/Send");
    latestReportObject = bind.Node("Panel/LatestReport");
    latestReportNumberField = bind.Get<engine::Text>("Panel/LatestReport/Number");
    copyReportNumberButton = bind.Get<AnimatedButton>("Panel/LatestReport/Copy");
    copiedIndicator = bind.Get<AnimatedWidget>("Panel/LatestReport/Copied");
}

// The send click is connected once for the life of the object, whereas the copy click is connected
// in OnShow and dropped in OnHide.
void BugReportScreen::Awake() {
    AbstractPopup<BugReportScreen>::Awake();
    if (AnimatedButton* button = sendButton.Get()) sendClick = button->OnClick.Connect(this, &BugReportScreen::Send);
}

// The copy click is dropped here too, for a popup destroyed while it is still open.
void BugReportScreen::OnDestroy() {
    AbstractPopup<BugReportScreen>::OnDestroy();
    sendClick.Reset();
    copyClick.Reset();
}

void BugReportScreen::OnShow() {
    GetSceneObject().SetActive(true);
    ShowLatestReport();
    if (AnimatedButton* button = copyReportNumberButton.Get())
        copyClick = button->OnClick.Connect(this, &BugReportScreen::CopyReportNumber);
    // The mark may still be up from an earlier showing that closed within COPIED_SECONDS of a
    // copy, so it starts hidden.
    if (AnimatedWidget* copied = copiedIndicator.Get()) copied->Hide(true);
    // Nothing is sent that the player did not agree to at this showing.
    if (AnimatedToggle* toggle = includeSaveToggle.Get()) toggle->SetToggleValue(false);
    // The field's text is left as it was, so feedback from a failed attempt is still there to send
    // again.
    if (engine::InputField* field = feedbackInputField.Get()) field->Focus();
}

void BugReportScreen::OnHide() {
    GetSceneObject().SetActive(false);
    copyClick.Reset();
}

void BugReportScreen::OnCloseButtonClicked() {
    AbstractPopup<BugReportScreen>::OnCloseButtonClicked();
    Hide();
}

void BugReportScreen::OnBackgroundButtonClicked() {
    AbstractPopup<BugReportScreen>::OnBackgroundButtonClicked();
    Hide();
}

// Without a world the number counts as empty, which hides the line. The "#" is added for display
// only: a stored A12 shows as "#A12", while CopyReportNumber copies A12.
void BugReportScreen::ShowLatestReport() {
    const std::shared_ptr<World>& world = World::Instance();
    const std::string number = world ? world->LatestBugReportNumber : std::string();
    if (engine::SceneObject* line = latestReportObject.Get()) line->SetActive(!number.empty());
    if (engine::Text* text = latestReportNumberField.Get()) text->SetText(number.empty() ? "" : "#" + number);
}

// Both refusals, a report under way and one too large, return before Hide, so the popup stays open
// and the player can wait or shorten the text.
void BugReportScreen::Send() {
    if (sending) return Tell(SENDING_TERM);
    const engine::InputField* field = feedbackInputField.Get();
    const AnimatedToggle* toggle = includeSaveToggle.Get();
    // A missing field counts as empty text and a missing toggle as a no.
    BugReport report = BugReport::Make(field ? field->GetText() : "", toggle && toggle->ToggleValue(), World::Instance());
    if (!report.FitsTheCap()) return Tell(TOO_LARGE_TERM);
    // Calling an unset std::function would throw, so an empty Web stands in; its null client leads
    // to Failed below.
    const Web web = Connection ? Connection() : Web{};
    Hide();
    if (!web.client) {
        engine::Log::Warning("Bug report " + report.ReportNumber + " not sent: no web client");
        return Failed();
    }
    // Raised before the routine starts, so that the callback is sure to clear it afterwards.
    // Raised later, it could stay true after an early answer and block further reports.
    sending = true;
    // Copied out because the report is moved into the sender, while the callback still needs its
    // number.
    const std::string number = report.ReportNumber;
    // The popup may be destroyed during the request. The handle then gives null and the callback
    // stops, where a captured this would dangle; no alert is shown and no number is stored in that
    // case.
    engine::Handle<BugReportScreen> self(this);
    RoutineHost::Start(BugReportSender::Send(*web.client, web.server, std::move(report), [self, number](bool received) {
        BugReportScreen* screen = self.Get();
        if (!screen) return;
        screen->sending = false;
        received ? screen->Received(number) : screen->Failed();
    }, web.timeout));
}

void BugReportScreen::Received(const std::string& reportNumber) {
    if (const std::shared_ptr<World>& world = World::Instance()) world->LatestBugReportNumber = reportNumber;
    if (engine::InputField* field = feedbackInputField.Get()) field->SetText("");
    Alert("UI/Screen/Alert/SendBugReport", reportNumber);
}

void BugReportScreen::Failed() { Alert("UI/Screen/Alert/SendBugReportFailed", ""); }

// The terms argument is the common prefix of three keys: "UI/Screen/Alert/SendBugReport" yields
// its "/Title", "/Description" and "/Button".
void BugReportScreen::Alert(const std::string& terms, const std::string& reportNumber) {
    AlertScreen* alert = AlertScreen::Existing();
    if (!alert) return;
    alert->Show(ScreenCategory::SETTINGS, ScreenName::BUG_REPORT, Localization::GetTranslation(terms + "/Title"),
                Localization::GetTranslation(terms + "/Description", "number", "#" + reportNumber),
                Localization::GetTranslation(terms + "/Button"), nullptr, nullptr);
}

void BugReportScreen::CopyReportNumber() {
    const std::shared_ptr<World>& world = World::Instance();
    if (!world || world->LatestBugReportNumber.empty()) return;
    Clipboard::SetText(world->LatestBugReportNumber);
    AnimatedWidget* copied = copiedIndicator.Get();
    if (!copied) return;
    copied->GetSceneObject().SetActive(true);
    copied->Show();
    // The delay is not tied to the popup's life, so it holds a handle to the widget and looks it
    // up again when the time is over.
    engine::Handle<AnimatedWidget> indicator(copied);
    RoutineHost::Delay(COPIED_SECONDS, [indicator] {
        if (AnimatedWidget* widget = indicator.Get()) widget->Hide();
    }, true);
}

}  // namespace canopy
