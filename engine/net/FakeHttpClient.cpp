/*
 * Answers each request at the moment it is sent and parks the answer with its completion until
 * Poll, which runs them in sending order. A refusal is looked up before the reply table, so a
 * reply set for a plain http address never comes out.
 */
#include "engine/net/FakeHttpClient.h"

#include <algorithm>

namespace engine {

void FakeHttpClient::ReplyBody(const std::string& url, std::string body) {
    HttpResponse response;
    response.status = 200;
    response.body = std::move(body);
    Reply(url, std::move(response));
}

HttpResponse FakeHttpClient::AnswerFor(const std::string& url) const {
    HttpResponse response;
    if (std::string refusal = RefusalOf(url); !refusal.empty()) {
        response.error = std::move(refusal);
    } else if (auto found = replies.find(url); found != replies.end()) {
        response = found->second;
    } else {
        response.error = "Could not connect to server";
    }
    return response;
}

HttpRequestId FakeHttpClient::Send(HttpRequest request, Completion completion) {
    const HttpRequestId id = ++lastId;
    // The answer is copied here, so a Reply or Forget made after this call leaves queued requests
    // as they are.
    queued.push_back({id, AnswerFor(request.url), std::move(completion)});
    sent.push_back(std::move(request));
    return id;
}

void FakeHttpClient::Cancel(HttpRequestId id) {
    std::erase_if(queued, [id](const Queued& entry) { return entry.id == id; });
}

void FakeHttpClient::Poll() {
    // Completions sent from a completion wait for the next Poll, as with curl.
    std::deque<Queued> ready;
    // Emptying the queue first lets a completion call Send without disturbing the loop; Cancel
    // from inside a completion no longer reaches entries of this batch.
    ready.swap(queued);
    for (auto& entry : ready)
        if (entry.completion) entry.completion(entry.response);
}

}  // namespace engine
