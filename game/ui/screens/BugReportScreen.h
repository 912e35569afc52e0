#pragma once
// The bug report popup, opened from the settings: the player types what went
// wrong, chooses whether their save and player name go too (off until they
// agree), and sends. The popup says what is sent and hides as the report goes
// off; the text is kept until the server has the report, then emptied and
// the report's number kept in the world, shown with a button that copies it.
// A failure shows the failure alert and keeps the text; a report still on
// its way or too large to send is refused with a floating label.
//
// Nodes: Background and CloseButton (both close), Panel/Feedback (an
// InputField), Panel/IncludeSave (an AnimatedToggle), Panel/Send,
// Panel/LatestReport with LatestReport/Number, LatestReport/Copy and
// LatestReport/Copied (an AnimatedWidget).

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/services/BugReportSender.h"
#include "game/ui/screens/AbstractPopup.h"

namespace engine {
class InputField;
class SceneObject;
class Text;
}  // namespace engine

namespace canopy {

class AnimatedToggle;
class AnimatedWidget;

class BugReportScreen : public AbstractPopup<BugReportScreen> {
public:
    static constexpr float COPIED_SECONDS = 1.2f;
    static constexpr const char* SENDING_TERM = "UI/Label/BugReportSending";
    static constexpr const char* TOO_LARGE_TERM = "UI/Label/BugReportTooLarge";

    // Where reports go: the game's web client and its server's address. Unset
    // (or a null client), a report fails at once.
    struct Web {
        engine::HttpClient* client = nullptr;
        std::string server;
        std::chrono::milliseconds timeout = BugReportSender::TIMEOUT;
    };
    static inline std::function<Web()> Connection;

    void Send();
    void CopyReportNumber();
    bool IsSending() const { return sending; }

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::SETTINGS; }
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::BUG_REPORT)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;
    void OnCloseButtonClicked() override;
    void OnBackgroundButtonClicked() override;

private:
    void ShowLatestReport();
    void Received(const std::string& reportNumber);
    void Failed();
    static void Alert(const std::string& terms, const std::string& reportNumber);

    engine::Handle<engine::InputField> feedbackInputField;
    engine::Handle<AnimatedToggle> includeSaveToggle;
    engine::Handle<AnimatedButton> sendButton;
    engine::Handle<AnimatedButton> copyReportNumberButton;
    engine::Handle<engine::SceneObject> latestReportObject;
    engine::Handle<engine::Text> latestReportNumberField;
    engine::Handle<AnimatedWidget> copiedIndicator;
    engine::ScopedConnection sendClick;
    engine::ScopedConnection copyClick;
    bool sending = false;
};

}  // namespace canopy
