// The newsfeed state over a fake web client: in from the HUD's News button,
// the connection-error alert when no server answers (closing it leaves the
// feed), the feed's items newest first with the counter, and the News badge
// on while an item is newer than the last visit.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/net/FakeHttpClient.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/services/WebClient.h"
#include "game/states/DefaultState.h"
#include "game/states/NewsfeedState.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/NewsfeedScreen.h"
#include "tests/game/ui/AchievementsFixture.h"

namespace {

using namespace canopy;
using hud_test::Button;
using hud_test::Label;
using hud_test::Node;
using nlohmann::json;

// Runs the newsfeed through the real button presses while a fake client stands in for the web. The
// fixture installs the client first, then builds the screens and enters the default state, where
// the HUD already asks for the feed to decide on its badge. A test may then register replies with
// Serve, lets frames pass so that requests finish, and presses through to the feed. HUD and feed
// share one fetched result, so the age of that result on the test clock decides whether opening
// the feed sends another request.
const char* FEED = R"([
  {"Headline": "Older", "Date": "2026-01-02T08:00:00Z", "Articletext": "first"},
  {"Headline": "Newer", "Date": "2026-01-05T08:00:00Z", "Articletext": "see <link=https://canopy.example/x>this</link>"}
])";

class NewsfeedStateTest : public ::testing::Test, protected awards_test::AchievementsFixture {
protected:
    NewsfeedStateTest() {
        auto fake = std::make_unique<engine::FakeHttpClient>();
        // Taken before the move, since the client belongs to WebClient afterwards. The pointer is
        // good only while that client stays installed.
        web = fake.get();
        WebClient::Set(std::move(fake));
        clock->SetUtc(engine::DateTime::Utc(2026, 1, 10, 12, 0, 0));
        // Falls between the two dates of the feed: the item of the 2nd is older than this visit
        // and the one of the 5th is newer, so exactly one item can light the badge.
        world->LastNewsfeedCheckTimeStap = engine::DateTime::Utc(2026, 1, 3);
        json entries = json::array();
        // The list has a fixed number of rows named Entry0, Entry1 and so on, and the presses
        // below find them by these names.
        for (int i = 0; i < NewsfeedScreen::ENTRY_COUNT; ++i)
            entries.push_back(Button("Entry" + std::to_string(i), {Label("Label")}));
        feed = Make<NewsfeedScreen>(
            "NewsfeedScreen",
            {Button("Background"), Button("CloseButton"),
             Node("Panel", json::array(),
                  {Label("Title"), Label("Counter"), Node("Loader", json::array()), Node("List", json::array(), entries),
                   Node("Article", json::array(), {Label("Header"), Label("Date"), Label("Text"), Label("Caption")})})});
        alert = Make<AlertScreen>("AlertScreen",
                                  {Button("Background"), Button("CloseButton"),
                                   Node("Panel", json::array(),
                                        {Label("Header"), Label("Description"), Button("MainButton", {Label("Label")})})});
        hud = Make<HUDScreen>("HUDScreen", {Node("Buttons", json::array(),
                                                 {Button("Newsfeed", {Label("Label"), Node("Badge", {hud_test::Image()})})})});
        // Entered once all three screens exist. The frame after it lets the HUD send its first
        // question, which gets no useful answer because no reply is registered yet.
        fsm->GotoState<DefaultState>();
        Frames(1);
    }
    // The fake stays installed past the runtime's end (the screen's feed
    // cancels on it as it goes); the next test's replaces it.

    void Serve(const std::string& count, const std::string& news) {
        // Keeps the address up to and including its last slash and swaps the file name:
        // "a/b/c.txt" becomes "a/b/", to which the new name is added.
        const std::string base = feed->Feed()->Urls().treeCountUrl.substr(0, feed->Feed()->Urls().treeCountUrl.rfind('/') + 1);
        web->ReplyBody(base + "treecount.txt", count);
        web->ReplyBody(feed->Feed()->Urls().newsfeedUrl, news);
    }
    // The path has to lead to a node with a Text component, as neither lookup is checked.
    std::string TextAt(const std::string& path) const {
        return canvas->FindByPath(path)->GetComponent<engine::Text>()->text;
    }
    // Also false when there is no current state, since a dynamic_cast of null gives null.
    template <class T> bool In() const { return dynamic_cast<T*>(fsm->CurrentState()) != nullptr; }

    engine::FakeHttpClient* web = nullptr;
    NewsfeedScreen* feed = nullptr;
    AlertScreen* alert = nullptr;
};

TEST_F(NewsfeedStateTest, WithNoServerTheAlertShowsWithoutAMainButtonAndItsCloseLeavesTheFeed) {
    Frames(3);  // the HUD's badge question has loaded (and failed) already
    Press("HUDScreen/Buttons/Newsfeed");
    ASSERT_TRUE(In<NewsfeedState>());
    Frames(3);
    EXPECT_TRUE(feed->IsShowing());
    EXPECT_TRUE(alert->IsShowing()) << "a failed load is fetched again, and reported, when the feed opens";
    // The alert offers nothing but its close button, so closing it is the way out of the feed.
    EXPECT_FALSE(alert->HasMainAction());
    EXPECT_EQ(feed->CounterText(), NewsfeedScreen::COUNTER_PLACEHOLDER);
    Press("AlertScreen/CloseButton");
    EXPECT_TRUE(In<DefaultState>());
    EXPECT_FALSE(feed->IsShowing());
}

TEST_F(NewsfeedStateTest, ShowsTheNewestItemFirstAndTheBadgeUntilTheVisit) {
    // The spaces around the number are deliberate: the counter has to show it trimmed, as "1234".
    Serve(" 1234 ", FEED);
    // The HUD asked before the server answered; five minutes on it asks again.
    clock->Advance(5 * 60);
    Frames(3);
    EXPECT_TRUE(hud->IsBadgeOn("Newsfeed"));
    // Counted after the HUD's second question, so that any further request can only come from
    // opening the feed.
    const std::size_t requests = web->Sent().size();
    Press("HUDScreen/Buttons/Newsfeed");
    Frames(2);
    EXPECT_EQ(web->Sent().size(), requests) << "a result under five minutes old is shown again";
    EXPECT_FALSE(alert->IsShowing());
    EXPECT_EQ(feed->CounterText(), "1234");
    // This item comes second in the served text, so seeing it first shows that the feed sorts by
    // date.
    EXPECT_EQ(TextAt("NewsfeedScreen/Panel/Article/Header"), "Newer");
    ASSERT_NE(feed->CurrentNews(), nullptr);
    EXPECT_EQ(feed->CurrentNews()->Header, "Newer");
    int clicked = 0;
    auto listener = feed->NewsItemClickedSignal.Connect([&](const NewsfeedDataContent&) { ++clicked; });
    // The second row holds the older item, the rows being sorted newest first.
    Press("NewsfeedScreen/Panel/List/Entry1");
    EXPECT_EQ(feed->CurrentNews()->Header, "Older");
    EXPECT_EQ(clicked, 1);
    EXPECT_TRUE(In<NewsfeedState>()) << "pressing an article does nothing in the state";
    Press("NewsfeedScreen/CloseButton");
    EXPECT_TRUE(In<DefaultState>());
    // Gives the HUD time to compare the items with the new visit, which on the test clock is the
    // 10th and so later than both.
    Frames(2);
    EXPECT_FALSE(hud->IsBadgeOn("Newsfeed")) << "the visit was stamped";
}

}  // namespace
