#pragma once
// The game's way onto the web: HTTPS requests that run off the main thread.
//
// Send() queues a request and returns at once; the request runs on a worker
// thread. Its completion (status, body, error text) waits in a queue until the
// owner calls Poll() on the main thread, once a frame: Poll() runs the
// completions of every request finished since, in the order they finished.
// A completion never runs inside Send() nor on the worker thread, so it may
// touch the game freely. Cancel() drops a completion not yet run, for owners
// that go away before their answer comes.
//
// Only https addresses are fetched, certificates are always checked, and a
// redirect may lead only to another https address. Everything else fails with
// an error text, delivered through Poll() like any other completion.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

struct HttpSettings {
    // The trusted certificate authorities (a PEM bundle); empty: the system's.
    std::string caBundlePath;
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    // A reply with a longer body fails rather than filling memory.
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
};

using HttpRequestId = std::uint64_t;

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    virtual HttpRequestId Send(HttpRequest request, Completion completion) = 0;
    // An unknown or finished id is fine.
    virtual void Cancel(HttpRequestId id) = 0;
    // Runs the completions of the requests finished since the last call.
    virtual void Poll() = 0;
    // Requests sent whose completion has not run yet.
    virtual std::size_t Pending() const = 0;

    // The refusal text for an address that is not https, or empty.
    static std::string RefusalOf(const std::string& url);
};

}  // namespace engine
