#pragma once
// Fetches the newsfeed and the tree counter from the game's web server and
// keeps them for the run.
//
// A load fetches the counter, then the feed, each with its own time-out. A
// file that fails raises ConnectionErrorSignal once with the error text and
// keeps what the last good load brought (none yet: the screen shows a
// placeholder counter and an empty list); the load still ends normally. The
// result counts as fresh for five minutes after its load ended; later, the
// next question or show fetches again.
//
// The owner calls Poll() once a frame on the main thread while a load runs
// (the screen does it from the global routine host); every completion runs
// there.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/net/HttpClient.h"
#include "game/core/Signal.h"
#include "game/services/NewsfeedData.h"

namespace engine {
class Clock;
}

namespace canopy {

class Newsfeed {
public:
    static constexpr int MINUTE_CHECK_INTERVALL = 5;
    static constexpr std::chrono::milliseconds FILE_TIMEOUT{15'000};
    static constexpr std::size_t MAX_FILE_BYTES = 512 * 1024;

    // The server's addresses: a setting of the build, never from the feed.
    struct Addresses {
        std::string newsfeedUrl;
        std::string treeCountUrl;
        // PICTURE_PREFIX_URL: the "images/" folder, picture names go after it.
        std::string picturePrefixUrl;

        // Below BuildParameters::WebServerAddress; the debug build reads the
        // development feed.
        static Addresses FromBuild();
        static Addresses Below(const std::string& serverAddress, bool debugBuild);
    };

    using UtcNow = std::function<engine::DateTime()>;

    // The clock is asked anew at every use.
    Newsfeed(engine::HttpClient& client, UtcNow now, Addresses addresses);
    Newsfeed(engine::HttpClient& client, const engine::Clock& clock, Addresses addresses);
    ~Newsfeed();
    Newsfeed(const Newsfeed&) = delete;
    Newsfeed& operator=(const Newsfeed&) = delete;

    Signal<std::string> ConnectionErrorSignal;
    // A load ended (after any error of its files).
    Signal<> LoadedSignal;

    // Starts a load; false when one runs already.
    bool Load();
    bool IsLoading() const { return loading; }
    // A load ended less than five minutes ago.
    bool IsFresh() const;
    // A file of the last load failed: the screen fetches again when shown,
    // rather than showing the old result without a word for five minutes.
    bool LastLoadFailed() const { return lastLoadFailed; }
    // With a fresh result: whether an item's day is later than the visit.
    // Otherwise starts a load and answers false.
    bool HasNewNews(const engine::DateTime& lastVisit);
    void Poll() { client.Poll(); }
    // Each file's time-out, FILE_TIMEOUT unless changed.
    void SetFileTimeout(std::chrono::milliseconds timeout) { fileTimeout = timeout; }

    // None until the first load ended.
    const NewsfeedData* Data() const { return data ? &*data : nullptr; }
    const std::optional<engine::DateTime>& LastTimeChecked() const { return lastTimeChecked; }
    const Addresses& Urls() const { return addresses; }

private:
    void Fetch(const std::string& url, void (Newsfeed::*onAnswer)(const engine::HttpResponse&));
    void OnTreeCount(const engine::HttpResponse& response);
    void OnFeed(const engine::HttpResponse& response);
    void Finish();
    bool Failed(const engine::HttpResponse& response);

    engine::HttpClient& client;
    const UtcNow now;
    const Addresses addresses;
    std::optional<NewsfeedData> data;
    std::optional<engine::DateTime> lastTimeChecked;
    std::chrono::milliseconds fileTimeout = FILE_TIMEOUT;
    bool loading = false;
    bool lastLoadFailed = false;
    engine::HttpRequestId running = 0;
};

}  // namespace canopy
