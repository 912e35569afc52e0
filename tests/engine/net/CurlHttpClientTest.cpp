/*
 * Tests an HTTPS client against a local server that answers the routes a test sets up and records
 * what reaches it. A test sends a request, and the completion runs when the client is polled, so
 * most tests go through Fetch, which polls until an answer is there. Checks look at both ends: the
 * response handed to the completion, and the requests the server received. Limits on time, size,
 * address and certificate are each checked with a request that has to break them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/CurlHttpClient.h"
#include "support/TestHttpsServer.h"

namespace {

using engine::CurlHttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpSettings;
using testing_support::TestHttpsServer;
using testing_support::TestReply;
using namespace std::chrono_literals;

// GoogleTest builds a new fixture for each test, so routes and received requests do not carry over
// from one test to the next.
class CurlHttpClientTest : public ::testing::Test {
protected:
    // Names the test server's own bundle, without which its certificate is refused. Both limits
    // stay below the 10 seconds that Fetch waits, so a client that times out reports its own error
    // before Fetch gives up.
    HttpSettings Trusting() const {
        HttpSettings settings;
        settings.caBundlePath = server.CaBundlePath().string();
        settings.connectTimeout = 2s;
        settings.totalTimeout = 5s;
        return settings;
    }

    // Polls as a frame loop would until the answer comes.
    static HttpResponse Fetch(CurlHttpClient& client, HttpRequest request) {
        std::optional<HttpResponse> answer;
        client.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        // The steady clock does not jump when the system time is changed, so the wait stays
        // bounded.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
            client.Poll();
        }
        // Status 0 with this text tells a wait that ran out from an answer of the server.
        return answer.value_or(HttpResponse{0, "", "no completion came"});
    }

    TestHttpsServer server;
};

// An HTTP error is still an answer: 404 and 500 keep their body and leave `error` empty, and only
// Succeeded() turns false. No route is set for /missing, so the server's own 404 is what comes
// back.
TEST_F(CurlHttpClientTest, HandsOutStatusAndBodyOfAnswers) {
    server.Route("/feed.json", "[1,2]");
    server.Route("/broken", TestReply{500, "oops"});
    CurlHttpClient client(Trusting());
    struct Case {
        const char* path;
        long status;
        const char* body;
        bool succeeded;
    };
    for (const Case& c : {Case{"/feed.json", 200, "[1,2]", true}, Case{"/missing", 404, "not found", false},
                          Case{"/broken", 500, "oops", false}}) {
        const HttpResponse response = Fetch(client, HttpRequest::Get(server.Url(c.path)));
        EXPECT_EQ(response.status, c.status) << c.path;
        EXPECT_EQ(response.body, c.body) << c.path;
        EXPECT_EQ(response.Succeeded(), c.succeeded) << c.path;
        EXPECT_TRUE(response.error.empty()) << c.path << ": " << response.error;
    }
}

TEST_F(CurlHttpClientTest, PostsFormFieldsInOrderAndByteForByte) {
    server.Route("/report", "thanks");
    CurlHttpClient client(Trusting());
    // The length is given because the literal holds a zero byte: without it the string would end
    // after 8 of its 12 bytes. Plus, slash, equals and line breaks have to be escaped in a form,
    // or they would arrive changed.
    const std::string binary("a+b/c=\r\n\0end", 12);
    const HttpResponse response = Fetch(
        client, HttpRequest::Post(server.Url("/report"), {{"title", "Stuck"}, {"savefile", binary}, {"a", ""}}));
    ASSERT_TRUE(response.Succeeded()) << response.Failure();
    const auto received = server.Received();
    // Has to stop the test here, since received[0] is read next.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    using Field = std::pair<std::string, std::string>;
    // Comparing whole vectors checks the order too, and that a field with an empty value is still
    // sent.
    EXPECT_EQ(received[0].fields, (std::vector<Field>{{"title", "Stuck"}, {"savefile", binary}, {"a", ""}}));
}

TEST_F(CurlHttpClientTest, RefusesEveryAddressButHttpsWithoutSendingIt) {
    CurlHttpClient client(Trusting());
    const std::string port = std::to_string(server.Port());
    const std::vector<std::string> refused = {"http://127.0.0.1:" + port + "/feed", "file:///etc/passwd",
                                              "ftp://127.0.0.1/x", "javascript:alert(1)", "https://"};
    for (const std::string& url : refused) {
        bool ranInsideSend = false;
        // True just while Send is running. The completion copies it, so a refusal reported from
        // inside Send shows up as ranInsideSend.
        bool sending = true;
        std::optional<HttpResponse> answer;
        client.Send(HttpRequest::Get(url), [&](const HttpResponse& response) {
            ranInsideSend = sending;
            answer = response;
        });
        sending = false;
        // One poll without any wait is enough, because a refused address needs no network.
        client.Poll();
        ASSERT_TRUE(answer) << url;
        EXPECT_FALSE(ranInsideSend) << url;
        EXPECT_NE(answer->error.find("only https"), std::string::npos) << url << ": " << answer->error;
    }
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(CurlHttpClientTest, NeverFollowsARedirectToPlainHttp) {
    TestReply redirect(302);
    // Same host and port, so the scheme is what sets the target apart.
    redirect.location = "http://127.0.0.1:" + std::to_string(server.Port()) + "/feed";
    server.Route("/moved", redirect);
    CurlHttpClient client(Trusting());
    const HttpResponse response = Fetch(client, HttpRequest::Get(server.Url("/moved")));
    EXPECT_FALSE(response.Succeeded());
    EXPECT_FALSE(response.error.empty());
    // One request means that /moved was asked for and the redirect target was not.
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(CurlHttpClientTest, RefusesAServerItsAuthoritiesDoNotVouchFor) {
    server.Route("/feed", "secret");
    const TestHttpsServer stranger;  // a certificate of its own, trusted instead
    for (const std::string& bundle : {std::string(), stranger.CaBundlePath().string()}) {
        // Starts from default settings, as Trusting() would name the bundle that does vouch for
        // this server.
        HttpSettings settings;
        settings.caBundlePath = bundle;
        CurlHttpClient client(settings);
        const HttpResponse response = Fetch(client, HttpRequest::Get(server.Url("/feed")));
        EXPECT_FALSE(response.error.empty()) << "bundle " << bundle;
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(CurlHttpClientTest, GivesUpOnASlowServerAtTheTimeOut) {
    server.Route("/slow", TestReply{200, "late", 3s});
    CurlHttpClient client(Trusting());
    HttpRequest request = HttpRequest::Get(server.Url("/slow"));
    // The request's own limit wins over the client's 5 seconds. Had the client's limit applied,
    // the late answer would have come after about 3 seconds and broken the 2 second bound below.
    request.totalTimeout = 300ms;
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse response = Fetch(client, request);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_FALSE(response.error.empty());
    EXPECT_EQ(response.body, "");
}

TEST_F(CurlHttpClientTest, FailsABodyOverTheCap) {
    server.Route("/big", std::string(5000, 'x'));
    HttpSettings settings = Trusting();
    settings.maxBodyBytes = 4096;
    CurlHttpClient client(settings);
    const HttpResponse capped = Fetch(client, HttpRequest::Get(server.Url("/big")));
    EXPECT_NE(capped.error.find("larger than 4096 bytes"), std::string::npos) << capped.error;
    // A body over the cap is dropped whole, not cut to its first 4096 bytes.
    EXPECT_TRUE(capped.body.empty());
    HttpRequest roomier = HttpRequest::Get(server.Url("/big"));
    // A request can raise the client's cap for itself. The body is exactly 5000 bytes, so a body
    // as large as the cap still passes.
    roomier.maxBodyBytes = 5000;
    EXPECT_EQ(Fetch(client, roomier).body.size(), 5000u);
}

TEST_F(CurlHttpClientTest, RunsCompletionsOnThePollingThreadAndDropsCancelledOnes) {
    server.Route("/a", "a");
    CurlHttpClient client(Trusting());
    bool cancelledRan = false;
    const auto cancelled = client.Send(HttpRequest::Get(server.Url("/a")), [&](const HttpResponse&) {
        cancelledRan = true;
    });
    // No poll has happened yet, so the completion cannot have run before it is cancelled.
    client.Cancel(cancelled);
    // A default id equals that of no running thread, so the comparison below also proves that the
    // completion ran.
    std::thread::id ranOn;
    Fetch(client, HttpRequest::Get(server.Url("/a")));
    client.Send(HttpRequest::Get(server.Url("/a")), [&](const HttpResponse&) { ranOn = std::this_thread::get_id(); });
    // Transfers run side by side, so the sent one may finish after the fetch.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (client.Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
        client.Poll();
    }
    EXPECT_FALSE(cancelledRan);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(CurlHttpClientTest, DroppingTheClientMidRequestEndsQuickly) {
    server.Route("/slow", TestReply{200, "late", 3s});
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner scope makes the client's destructor part of the measured time. Waiting there
        // for the 3 second answer would break the 2 second bound.
        CurlHttpClient client(Trusting());
        client.Send(HttpRequest::Get(server.Url("/slow")), [](const HttpResponse&) { ADD_FAILURE(); });
        // Gives the transfer time to get under way before the client goes.
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

}  // namespace
