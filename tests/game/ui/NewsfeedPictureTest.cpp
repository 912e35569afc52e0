// The newsfeed over the authored game, drawn offscreen, for a person to look
// at: taken when CANOPY_NEWSFEED_PICTURE names its file (skipped otherwise, as
// it starts the whole game). The feed and the counter come over HTTPS from
// the test's own server: the build's address is pointed at it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/net/CurlHttpClient.h"
#include "game/core/BuildParameters.h"
#include "game/services/WebClient.h"
#include "game/states/GameFSM.h"
#include "game/states/NewsfeedState.h"
#include "support/PictureGame.h"
#include "support/TestHttpsServer.h"

namespace {

// Sends what the game asks of its web server to the test's server instead.
class TestServerClient final : public engine::HttpClient {
public:
    TestServerClient(const testing_support::TestHttpsServer& server)
        : from(canopy::BuildParameters::WebServerAddress()), to(server.Url("/")), client(Settings(server)) {
        if (!from.ends_with('/')) from += '/';
    }
    engine::HttpRequestId Send(engine::HttpRequest request, Completion completion) override {
        if (request.url.starts_with(from)) request.url = to + request.url.substr(from.size());
        return client.Send(std::move(request), std::move(completion));
    }
    void Cancel(engine::HttpRequestId id) override { client.Cancel(id); }
    void Poll() override { client.Poll(); }
    std::size_t Pending() const override { return client.Pending(); }

private:
    static engine::HttpSettings Settings(const testing_support::TestHttpsServer& server) {
        engine::HttpSettings settings;
        settings.caBundlePath = server.CaBundlePath().string();
        return settings;
    }
    std::string from;
    std::string to;
    engine::CurlHttpClient client;
};

const char* FEED = R"([
  {"Headline": "The first hundred saplings", "Date": "2026-04-12T09:00:00Z",
   "Header": "Thank you, planters",
   "Articletext": "Our community planted its first hundred saplings this week. Read the story <link=https://canopy.example/stories/saplings>on our site</link>.",
   "PictureCopyright": "Photo: the Canopy team", "PictureName": "saplings.png"},
  {"Headline": "A new friend in the canopy", "Date": "2026-03-30T09:00:00Z",
   "Articletext": "The toucan <b>arrives</b> with the spring update."}
])";

TEST(NewsfeedPicture, TheFeedFromTheServerWithTheCounter) {
    const char* file = std::getenv("CANOPY_NEWSFEED_PICTURE");
    if (!file || !*file) GTEST_SKIP() << "set CANOPY_NEWSFEED_PICTURE to the picture's file";
    testing_support::TestHttpsServer server;
    server.Route("/treecount.txt", "128470\n");
    server.Route("/newsfeed-Development.txt", FEED);
    server.Route("/newsfeed-Live.txt", FEED);
    canopy::WebClient::Set(std::make_unique<TestServerClient>(server));
    {
        testing_support::PictureGame game;
        if (!game.skip.empty()) GTEST_SKIP() << game.skip;
        ASSERT_TRUE(game.Started()) << game.error;
        canopy::GameFSM::Instance()->GotoState<canopy::NewsfeedState>();
        game.RunFor(2.0f);
        EXPECT_TRUE(game.Save(file));
    }
    canopy::WebClient::Set(nullptr);
}

}  // namespace
