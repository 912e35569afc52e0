/*
 * Takes an address from question to browser: Confirm checks it and raises the alert, agreement
 * runs Leave, and either reports trouble through Tell. The opener is a shared static, looked up
 * only when leaving.
 */
#include "game/ui/links/ExternalLinks.h"

#include "engine/core/Log.h"
#include "game/save/Serialization.h"
#include "game/services/Analytics.h"
#include "game/services/LinkAddress.h"
#include "game/services/Localization.h"
#include "game/services/ScreenShowRecorder.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/LabelScreen.h"

namespace canopy {

void ExternalLinks::Confirm(const std::string& url) {
    // An empty refusal means the address is accepted; a refused one never reaches the alert.
    if (const std::string refusal = LinkAddress::RefusalOf(url); !refusal.empty())
        return Tell(REFUSED_TERM, "Link refused (" + refusal + ")");
    AlertScreen* alert = AlertScreen::Existing();
    if (!alert) return Tell(FAILED_TERM, "Link not opened: no alert to ask with");
    const std::string terms = ALERT_TERMS;
    // The callback owns a copy of the address, because the answer comes after Confirm has
    // returned.
    alert->Show(ScreenCategory::GENERAL, ScreenName::VISIT_URL, Localization::GetTranslation(terms + "/Title"),
                Description(url), Localization::GetTranslation(terms + "/Button"), [url] { Leave(url); }, nullptr);
}

std::string ExternalLinks::Description(const std::string& url) {
    // An address has no spaces to wrap at: it is broken into lines, so the
    // alert shows all of it rather than letting its ends run off the panel.
    std::string shown;
    // Sixty characters become pieces of 28, 28 and 4, with a line break before each piece but the
    // first.
    for (std::size_t at = 0; at < url.size(); at += SHOWN_LINE_LENGTH)
        shown += (at ? "\n" : "") + url.substr(at, SHOWN_LINE_LENGTH);
    return Localization::GetTranslation(std::string(ALERT_TERMS) + "/Description", "url", Localization::PlainText(shown));
}

void ExternalLinks::Leave(const std::string& url) {
    Serialization::Save();
    const ScreenShowRecorder::ActiveScreen* screen = ScreenShowRecorder::CurrentScreen();
    // Reported before the opener runs, so a click whose opening fails is counted too.
    Analytics::Service().DispatchUIClickedOutOfGame(screen ? screen->Name : std::string(), url);
    // The opener answers with an empty string on success, otherwise with the reason.
    const std::string failure = installed ? installed->Open(url) : "no browser in this run";
    if (!failure.empty()) Tell(FAILED_TERM, "Link not opened: " + failure);
}

void ExternalLinks::Tell(const std::string& term, const std::string& why) {
    engine::Log::Warning(why);
    if (LabelScreen* labels = LabelScreen::Existing()) labels->SpawnLabel(Localization::GetTranslation(term), true);
}

}  // namespace canopy
