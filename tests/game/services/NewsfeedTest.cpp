/*
 * Runs the newsfeed against a local HTTPS server through the real curl client, with a fake clock
 * for the age of the news. A test sets the server's replies, starts a load and polls until it
 * ends, then looks at the data, the errors raised and the requests received. Time on the clock
 * moves just when a test advances it, while request timeouts run in real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/net/CurlHttpClient.h"
#include "game/services/Newsfeed.h"
#include "support/TestHttpsServer.h"

namespace {

using canopy::Newsfeed;
using engine::DateTime;
using testing_support::TestHttpsServer;
using testing_support::TestReply;
using namespace std::chrono_literals;

const DateTime NOW = DateTime::Utc(2026, 5, 20, 12, 0, 0);

// The older day stands first, so the expected order can come only from sorting. The newer item
// names no picture.
const char* TWO_DAYS = R"([
  {"Headline": "Older", "Date": "2026-05-01T08:00:00Z", "Header": "h1", "Articletext": "t1", "PictureName": "old.png"},
  {"Headline": "Newer", "Date": "2026-05-18T08:00:00Z", "Header": "h2", "Articletext": "t2", "$type": "World"}
])";

class NewsfeedTest : public ::testing::Test {
protected:
    // Settings() and the address list read the server while the members are still being built,
    // which works because the server is declared first.
    NewsfeedTest() : clock(NOW), client(Settings()), feed(client, clock, Newsfeed::Addresses::Below(server.Url("/"), true)) {
        feed.ConnectionErrorSignal.AddListener([this](const std::string& error) { errors.push_back(error); });
    }

    engine::HttpSettings Settings() const {
        engine::HttpSettings settings;
        settings.caBundlePath = server.CaBundlePath().string();
        return settings;
    }

    // Starts a load (or checks the news) and polls as the frames would until it ends.
    void LoadToEnd() { LoadToEnd(feed); }
    // Gives up after 20 seconds of real time, so a stuck load fails the test instead of hanging
    // it. The fatal check leaves just this helper; the calling test goes on.
    static void LoadToEnd(Newsfeed& which) {
        which.Load();
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (which.IsLoading() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
            which.Poll();
        }
        ASSERT_FALSE(which.IsLoading());
    }

    // Sets the two files that one load fetches; the feed's addresses lead to the Development one.
    void Serve(const std::string& count, const std::string& news) {
        server.Route("/treecount.txt", count);
        server.Route("/newsfeed-Development.txt", news);
    }

    // Members are built in this order and destroyed in reverse: the client needs the server's
    // certificate path, and the feed needs the client and the clock. Keep the order.
    TestHttpsServer server;
    engine::FakeClock clock;
    engine::CurlHttpClient client;
    Newsfeed feed;
    std::vector<std::string> errors;
};

TEST_F(NewsfeedTest, ReadsTheCounterAsANumberAndKeepsTheLastGoodOneOtherwise) {
    struct Case {
        const char* body;
        std::optional<int> before;
        std::optional<int> after;
    };
    // "12abc" must not be read as 12: text after the number spoils the whole counter, and the
    // earlier 5 stays.
    const Case cases[] = {{"42", std::nullopt, 42},       {" -7 \n", std::nullopt, -7}, {"abc", std::nullopt, std::nullopt},
                          {"abc", 42, 42},                 {"", 5, 5},                   {"12abc", 5, 5}};
    for (const Case& c : cases) {
        // A new feed for each case, so no counter is left over from the case before.
        Newsfeed fresh(client, clock, feed.Urls());
        // The earlier value has to come in through a real load, as that is how the feed gets a
        // last good one.
        if (c.before) {
            Serve(std::to_string(*c.before), "[]");
            LoadToEnd(fresh);
        }
        Serve(c.body, "[]");
        LoadToEnd(fresh);
        ASSERT_NE(fresh.Data(), nullptr);
        EXPECT_EQ(fresh.Data()->AmountOfTreesPlanted, c.after) << "\"" << c.body << "\"";
    }
}

TEST_F(NewsfeedTest, ListsTheNewestDayFirstWithPicturesBelowTheServersFolder) {
    Serve("1", TWO_DAYS);
    LoadToEnd();
    const auto& content = feed.Data()->Content;
    ASSERT_EQ(content.size(), 2u);
    EXPECT_EQ(content[0].Header, "Newer");
    EXPECT_EQ(content[1].Header, "Older");
    // The item is stamped 08:00, yet Date() gives midnight: it holds the day without the time.
    EXPECT_EQ(content[1].Date(), DateTime::Utc(2026, 5, 1));
    EXPECT_EQ(content[1].NewsArticles.at(0).PictureUrl, server.Url("/images/old.png"));
    EXPECT_EQ(content[0].NewsArticles.at(0).PictureUrl, "");
    EXPECT_TRUE(errors.empty());
}

TEST_F(NewsfeedTest, EachFailedFileRaisesOneErrorAndTheLastGoodFeedStays) {
    Serve("42", TWO_DAYS);
    LoadToEnd();
    // Now the counter is missing and the feed too slow: two errors, nothing lost.
    server.Route("/treecount.txt", TestReply{404, "gone"});
    // The reply is held back for 5 seconds, far beyond the 300 ms set next, so this file fails by
    // timeout.
    server.Route("/newsfeed-Development.txt", TestReply{200, "[]", 5s});
    feed.SetFileTimeout(300ms);
    clock.Advance(6 * 60);
    const auto start = std::chrono::steady_clock::now();
    LoadToEnd();
    // Less than the 5 second delay, which proves that the timeout ended the load and not the late
    // reply.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("404"), std::string::npos) << errors[0];
    EXPECT_TRUE(feed.LastLoadFailed());
    EXPECT_EQ(feed.Data()->AmountOfTreesPlanted, 42);
    EXPECT_EQ(feed.Data()->Content.size(), 2u);
    // A failed load counts as a check too, so the time moves on although the data is old.
    EXPECT_EQ(feed.LastTimeChecked(), clock.UtcNow());
}

TEST_F(NewsfeedTest, WithNoServerTheLoadEndsWithAPlaceholderAndAnEmptyList) {
    // Port 1 of the local machine, where no server is expected to listen, so both files fail to
    // connect and each raises its own error.
    Newsfeed nowhere(client, clock, Newsfeed::Addresses::Below("https://127.0.0.1:1/", false));
    int errorCount = 0;
    nowhere.ConnectionErrorSignal.AddListener([&](const std::string&) { ++errorCount; });
    LoadToEnd(nowhere);
    EXPECT_EQ(errorCount, 2);
    ASSERT_NE(nowhere.Data(), nullptr);
    EXPECT_EQ(nowhere.Data()->AmountOfTreesPlanted, std::nullopt);
    EXPECT_TRUE(nowhere.Data()->Content.empty());
}

TEST_F(NewsfeedTest, KeepsTheResultForFiveMinutesThenFetchesAgain) {
    Serve("1", TWO_DAYS);
    EXPECT_FALSE(feed.HasNewNews(DateTime::Utc(2000, 1, 1)));  // starts the first load
    EXPECT_TRUE(feed.IsLoading());
    // Load is called here while the first load is still running, and the helper then polls that to
    // its end.
    LoadToEnd();
    const std::size_t fetched = server.Received().size();
    // 4 * 60 + 59 = 299 seconds, one short of the five minutes. The answer comes from the kept
    // data, and the request count stays as it was.
    clock.Advance(4 * 60 + 59);
    EXPECT_TRUE(feed.HasNewNews(DateTime::Utc(2000, 1, 1)));
    EXPECT_FALSE(feed.IsLoading());
    EXPECT_EQ(server.Received().size(), fetched);
    clock.Advance(1);
    // At 300 seconds the same question starts a new load and answers false until that ends,
    // although the kept items are newer than the given date.
    EXPECT_FALSE(feed.HasNewNews(DateTime::Utc(2000, 1, 1)));
    EXPECT_TRUE(feed.IsLoading());
}

TEST_F(NewsfeedTest, NewsIsAnItemWhoseDayBeganAfterTheLastVisit) {
    Serve("1", TWO_DAYS);  // the newest item is of 2026-05-18
    LoadToEnd();
    struct Case {
        DateTime lastVisit;
        bool news;
    };
    // The newest item is stamped 08:00 on the 18th but counts from midnight. A visit at 23:59:59
    // on the 17th therefore has news, while one at exactly 00:00:00 on the 18th has none, as the
    // day must begin after the visit.
    for (const Case& c : {Case{DateTime::Utc(2026, 5, 17, 23, 59, 59), true}, Case{DateTime::Utc(2026, 5, 18), false},
                          Case{DateTime::Utc(2026, 5, 18, 0, 0, 1), false}, Case{DateTime::Utc(2026, 5, 19), false}})
        EXPECT_EQ(feed.HasNewNews(c.lastVisit), c.news) << c.lastVisit.ToIso8601();
}

}  // namespace
