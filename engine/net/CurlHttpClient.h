#pragma once
// HttpClient over libcurl: one worker thread drives every transfer at once
// (a curl multi handle), so a slow server holds up no other request.
//
// Destroying the client stops the worker and drops transfers still running;
// their completions never run. No curl type leaves the source file.

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(HttpSettings settings = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequestId Send(HttpRequest request, Completion completion) override;
    void Cancel(HttpRequestId id) override;
    void Poll() override;
    std::size_t Pending() const override { return completions.size(); }

    const HttpSettings& Settings() const { return settings; }

private:
    struct Worker;

    void Finish(HttpRequestId id, HttpResponse response);

    const HttpSettings settings;
    HttpRequestId lastId = 0;
    // main thread only
    std::unordered_map<HttpRequestId, Completion> completions;
    // shared with the worker
    std::mutex mutex;
    std::vector<std::pair<HttpRequestId, HttpResponse>> finished;
    std::unique_ptr<Worker> worker;
};

}  // namespace engine
