// The bug report popup against an HTTPS server in the test: the fields in
// the server's order with the save exactly as the save writes it, the last
// report's number shown and copied, and a failure (an error status or a
// time-out) showing the failure alert with the player's text kept.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/CurlHttpClient.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/RoutineHost.h"
#include "game/core/WrenBuilderConfigurations.h"
#include "game/save/SaveCopy.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/save/SnapshotMigrator.h"
#include "game/services/BugReport.h"
#include "game/services/BugReportSender.h"
#include "game/services/Clipboard.h"
#include "game/services/Localization.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/BugReportScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/widgets/AnimatedToggle.h"
#include "game/world/World.h"
#include "support/TestHttpsServer.h"
#include "support/Base64Text.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using namespace canopy;
using namespace std::chrono_literals;
using hud_test::Button;
using hud_test::Label;
using hud_test::Node;
using nlohmann::json;
using testing_support::TestReply;

using testing_support::FromBase64;

// Runs the bug report popup through a real HTTPS exchange with a server that lives in the fixture.
// The constructor writes the texts, points the static Connection hook at the fixture's client and
// server, and builds the alert, label and report screens from small JSON trees. A test sets its
// route first, then calls Send to fill in and send the form, then UntilAnswered to step frames
// until the report is done, and after that compares what the server received with the alert, the
// world and the clipboard. The Connection hook and the clipboard are static state, so the
// destructor resets both for the next test.
class BugReportScreenTest : public ::testing::Test, protected hud_test::HudFixture {
protected:
    BugReportScreenTest() {
        content_.Write("Texts/Languages.json", json::array({{{"name", "English"}, {"code", "en"}}}));
        content_.Write("Texts/English.json", {{"UI/Screen/Alert/SendBugReport/Title", "Thanks"},
                                              {"UI/Screen/Alert/SendBugReport/Description", "Report {number} arrived."},
                                              {"UI/Screen/Alert/SendBugReportFailed/Title", "Not sent"},
                                              {"UI/Label/BugReportSending", "still sending"}});
        // The expected headers "Thanks" and "Not sent" come from the English texts written above,
        // so the locale must lead to the language with the code "en".
        Localization::Reset();
        Localization::SetSystemLocale("en_GB.UTF-8");
        Clipboard::Clear();
        engine::HttpSettings settings;
        // The server's certificate is checked against the test's own authority, so the client
        // needs that bundle for the HTTPS connection to be accepted.
        settings.caBundlePath = server.CaBundlePath().string();
        client = std::make_unique<engine::CurlHttpClient>(settings);
        // The lambda reads the timeout field when it is called rather than copying it now, which
        // lets a test shorten it after the constructor. The client is lent as a raw pointer and
        // stays owned by the fixture.
        BugReportScreen::Connection = [this] { return BugReportScreen::Web{client.get(), server.Url("/game/"), timeout}; };
        alert = Screen<AlertScreen>("AlertScreen", {{{"$type", "AlertScreen"}}},
                                    {Button("Background"), Button("CloseButton"),
                                     Node("Panel", json::array(), {Label("Header"), Label("Description"),
                                                                   Button("MainButton", {Label("Label")})})});
        labels = Screen<LabelScreen>("LabelScreen", {{{"$type", "LabelScreen"}}},
                                     {Node("Label", {{{"$type", "LabelScreenItem"}}}, {Node("Text", {{{"$type", "Text"}}})})});
        // This path counts from the popup's own root, unlike the canvas paths further down, which
        // begin with "BugReportScreen".
        json field = {{"$type", "InputField"}, {"textComponent", "Panel/Feedback/Text"}};
        screen = Screen<BugReportScreen>(
            "BugReportScreen", {{{"$type", "BugReportScreen"}}},
            {Button("Background"), Button("CloseButton"),
             Node("Panel", json::array(),
                  {Node("Feedback", {hud_test::Image(), field}, {Label("Text")}),
                   Node("IncludeSave", {hud_test::Image(), {{"$type", "AnimatedToggle"}}}), Button("Send"),
                   Node("LatestReport", json::array(),
                        {Label("Number"), Button("Copy"), Node("Copied", {{{"$type", "AnimatedWidget"}}})})})});
        Frames(1);
    }
    ~BugReportScreenTest() override {
        // The hook holds the fixture's this pointer, which would dangle once the fixture is gone.
        BugReportScreen::Connection = nullptr;
        Clipboard::Clear();
    }

    // Frames, with the real time a server needs, until the report is answered.
    bool UntilAnswered() {
        // Twenty seconds is above the longest request timeout used here, 10 s, so a request that
        // hangs ends as a failed assertion rather than an endless loop. The steady clock is not
        // moved by changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (screen->IsSending() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
            Frames(1);
        }
        // One more frame runs after the sending flag drops, so the checks see the screens a frame
        // after the answer.
        Frames(1);
        // The result comes from the flag and not from the clock, so an answer in the very last
        // pass still counts.
        return !screen->IsSending();
    }
    void Send(const std::string& text, bool withSave) {
        screen->Show();
        Frames(1);
        Feedback()->SetText(text);
        // The toggle is set after Show because showing the popup switches it off again; set
        // earlier, the choice would be lost.
        canvas->FindByPath("BugReportScreen/Panel/IncludeSave")->GetComponent<AnimatedToggle>()->SetToggleValue(withSave);
        screen->Send();
        EXPECT_FALSE(screen->IsShowing()) << "the popup hides as the report goes";
    }
    engine::InputField* Feedback() {
        return canvas->FindByPath("BugReportScreen/Panel/Feedback")->GetComponent<engine::InputField>();
    }
    std::string AlertHeader() {
        return canvas->FindByPath("AlertScreen/Panel/Header")->GetComponent<engine::Text>()->GetText();
    }
    engine::SceneObject* LatestReport() { return canvas->FindByPath("BugReportScreen/Panel/LatestReport"); }

    testing_support::TestHttpsServer server;
    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    std::unique_ptr<engine::CurlHttpClient> client;
    // Handed out by the Connection lambda at its next call. The failure test cuts it to 300 ms.
    std::chrono::milliseconds timeout = 10s;
    AlertScreen* alert = nullptr;
    LabelScreen* labels = nullptr;
    BugReportScreen* screen = nullptr;
};

TEST_F(BugReportScreenTest, TheServerGetsTheFieldsInOrderWithTheSaveExactlyAsWritten) {
    server.Route("/game/SendBugReport.php", "ok");
    // Emptied so that a number found afterwards can only come from this report.
    world->LatestBugReportNumber.clear();
    // The text mixes a two-byte UTF-8 letter with spaces, '&', '+' and angle brackets, which form
    // encoding or markup could change on the way.
    Send("the \xC3\xA4 bridge & <b>rain</b> + more", true);
    // The save as it stands when the report is made.
    const std::string save = Serialization::Serialize(Snapshot(world, SnapshotMigrator::CURRENT_MIGRATION_VERSION));
    // The save above is serialized before this wait, because the frames stepped here could change
    // the world and the two texts would then differ.
    ASSERT_TRUE(UntilAnswered());

    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/game/SendBugReport.php");
    std::vector<std::string> names;
    for (const auto& [name, value] : received[0].fields) names.push_back(name);
    // An assertion rather than an expectation, since the checks below pick fields by index: 0 is
    // the number, 3 the name, 4 the feedback and 5 the save.
    ASSERT_EQ(names, (std::vector<std::string>{"reportnumber", "version", "device", "name", "feedback", "savefile"}));
    const std::string number = received[0].fields[0].second;
    EXPECT_EQ(number.size(), 6u);
    EXPECT_EQ(received[0].fields[3].second, "Anonymous");
    EXPECT_EQ(received[0].fields[4].second, "the \xC3\xA4 bridge & <b>rain</b> + more");
    EXPECT_EQ(FromBase64(received[0].fields[5].second), save);

    EXPECT_EQ(world->LatestBugReportNumber, number);
    EXPECT_EQ(Feedback()->GetText(), "") << "emptied once the server has it";
    EXPECT_TRUE(alert->IsShowing());
    EXPECT_EQ(AlertHeader(), "Thanks");

    // The popup hid itself on sending, so it is shown again to bring the last report's line up to
    // date.
    screen->Show();
    Frames(1);
    ASSERT_TRUE(LatestReport()->ActiveSelf());
    // The hash belongs to the display alone: a number KEPT00 would read "#KEPT00" here and be
    // copied as "KEPT00".
    EXPECT_EQ(canvas->FindByPath("BugReportScreen/Panel/LatestReport/Number")->GetComponent<engine::Text>()->GetText(), "#" + number);
    screen->CopyReportNumber();
    EXPECT_EQ(Clipboard::Text(), number);
}

TEST_F(BugReportScreenTest, SaveCharactersThatFormsMangleArriveIntact) {
    // '+', '/' and '=' of the Base64 alphabet reach the server as sent.
    server.Route("/game/SendBugReport.php", "ok");
    BugReport report = BugReport::Make("", false, world);
    // The bytes are picked for their Base64 digits. FB FF BF splits into the six-bit values 62,
    // 63, 62, 63, which gives "+/+/", and the single FB left over gives 62 and 48, which is "+w"
    // with two '=' as padding.
    report.SaveFile = SaveCopy::Base64("\xFB\xFF\xBF\xFB");
    ASSERT_EQ(report.SaveFile, "+/+/+w==");
    bool received = false;
    // The sender is started without the screen, so IsSending says nothing here and the callback's
    // flag is awaited instead. The base address has no trailing slash, unlike the fixture's, and
    // must still reach the same route.
    RoutineHost::Start(BugReportSender::Send(*client, server.Url("/game"), report, [&](bool ok) { received = ok; }));
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The flag turns true on success alone, so a failed send waits here until the deadline and
    // then fails the assertion.
    while (!received && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
        Frames(1);
    }
    ASSERT_TRUE(received);
    EXPECT_EQ(server.Received().at(0).fields.at(5).second, "+/+/+w==");
}

TEST_F(BugReportScreenTest, BeforeAnyReportTheLastReportLineIsHidden) {
    world->LatestBugReportNumber.clear();
    screen->Show();
    Frames(1);
    EXPECT_FALSE(LatestReport()->ActiveSelf());
    // Called directly, as the copy button sits inside the hidden line. The constructor emptied the
    // clipboard, so a number copied here would show.
    screen->CopyReportNumber();
    EXPECT_EQ(Clipboard::Text(), "") << "nothing to copy";
}

TEST_F(BugReportScreenTest, AnErrorStatusOrATimeOutShowsTheFailureAlertAndKeepsTheText) {
    struct Case {
        const char* label;
        TestReply reply;
    };
    // Has to be well below the 3 s delay of the late reply, yet long enough for the prompt 500 to
    // arrive as an answer.
    timeout = 300ms;
    // The late reply carries status 200, so nothing but the time-out can make that case fail.
    for (const Case& c : {Case{"500", TestReply{500, "oops"}}, Case{"time-out", TestReply{200, "late", 3s}}}) {
        // A marker put back on each pass, so that a failed report overwriting the last number
        // would be noticed.
        world->LatestBugReportNumber = "KEPT00";
        server.Route("/game/SendBugReport.php", c.reply);
        Send("my text", false);
        ASSERT_TRUE(UntilAnswered()) << c.label;
        EXPECT_TRUE(alert->IsShowing()) << c.label;
        EXPECT_EQ(AlertHeader(), "Not sent") << c.label;
        EXPECT_EQ(Feedback()->GetText(), "my text") << c.label;
        EXPECT_EQ(world->LatestBugReportNumber, "KEPT00") << "only a report that arrived is kept";
        // Hidden so that the next case cannot pass on an alert left over from this one.
        alert->Hide();
    }
}

TEST_F(BugReportScreenTest, ASecondReportWaitsForTheFirstAndTheToggleStartsOffAtEachShowing) {
    // The delay keeps the first report under way while the popup is opened and sent a second time.
    server.Route("/game/SendBugReport.php", TestReply{200, "ok", 300ms});
    Send("first", true);
    ASSERT_TRUE(screen->IsSending());
    screen->Show();
    Frames(1);
    // The first report switched the toggle on, so finding it off shows that Show reset it.
    EXPECT_FALSE(canvas->FindByPath("BugReportScreen/Panel/IncludeSave")->GetComponent<AnimatedToggle>()->ToggleValue());
    screen->Send();
    // Checked before the wait, because a label floats for a short time and then disappears from
    // the list.
    ASSERT_EQ(labels->Labels().size(), 1u) << "refused on screen";
    ASSERT_TRUE(UntilAnswered());
    // One request for two calls of Send: the refused report was not queued to go out after the
    // first.
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(BugReportScreenTest, TheBuildNumberShowsWithAHash) {
    WrenBuilder::WrenBuilderConfigurations::SetTemporaryParameter("buildNumber", "12");
    // The text starts as "?", so "#12" can only have been written by the component. Its type name
    // has to be spelled as it stands here.
    engine::Text* text = Screen<engine::Text>("Build", {hud_test::Text("?"), {{"$type", "BuildNummerComponent"}}}, json::array());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "#12");
}

}  // namespace
