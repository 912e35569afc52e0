#pragma once
// A recording HttpClient for tests: answers from a table of replies by
// address, records every request, and hands completions out at Poll() as the
// real client does. An address with no reply fails as if no server answered.

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

class FakeHttpClient final : public HttpClient {
public:
    // The answer to every later request for the address.
    void Reply(const std::string& url, HttpResponse response) { replies[url] = std::move(response); }
    void ReplyBody(const std::string& url, std::string body);
    void Forget(const std::string& url) { replies.erase(url); }

    HttpRequestId Send(HttpRequest request, Completion completion) override;
    void Cancel(HttpRequestId id) override;
    void Poll() override;
    std::size_t Pending() const override { return queued.size(); }

    const std::vector<HttpRequest>& Sent() const { return sent; }
    void ClearSent() { sent.clear(); }

private:
    struct Queued {
        HttpRequestId id;
        HttpResponse response;
        Completion completion;
    };

    HttpResponse AnswerFor(const std::string& url) const;

    std::map<std::string, HttpResponse> replies;
    std::vector<HttpRequest> sent;
    std::deque<Queued> queued;
    HttpRequestId lastId = 0;
};

}  // namespace engine
