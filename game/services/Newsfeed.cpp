/*
 * Loads a tree counter and a news list one after the other through an HTTP client and remembers
 * when that ended. Load requests the counter, OnTreeCount requests the feed whatever came back,
 * and OnFeed ends in Finish, so a failed file does not break the chain. The loading flag spans
 * both requests and keeps a second load from starting in between.
 */
#include "game/services/Newsfeed.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/BuildParameters.h"
#include "game/services/NewsfeedParser.h"

namespace canopy {

Newsfeed::Addresses Newsfeed::Addresses::FromBuild() {
    return Below(BuildParameters::WebServerAddress(), BuildParameters::DebugBuild());
}

Newsfeed::Addresses Newsfeed::Addresses::Below(const std::string& serverAddress, bool debugBuild) {
    std::string base = serverAddress;
    // Adds the slash only where it is missing, so "host/news" and "host/news/" give the same
    // addresses.
    if (!base.empty() && base.back() != '/') base += '/';
    Addresses addresses;
    addresses.newsfeedUrl = base + (debugBuild ? "newsfeed-Development.txt" : "newsfeed-Live.txt");
    addresses.treeCountUrl = base + "treecount.txt";
    addresses.picturePrefixUrl = base + "images/";
    return addresses;
}

Newsfeed::Newsfeed(engine::HttpClient& client, UtcNow now, Addresses addresses)
    : client(client), now(std::move(now)), addresses(std::move(addresses)) {}

Newsfeed::Newsfeed(engine::HttpClient& client, const engine::Clock& clock, Addresses addresses)
    : Newsfeed(client, [&clock] { return clock.UtcNow(); }, std::move(addresses)) {}

// The pending callback holds this, so it must not run after destruction.
Newsfeed::~Newsfeed() { client.Cancel(running); }

bool Newsfeed::Load() {
    if (loading) return false;
    loading = true;
    lastLoadFailed = false;
    Fetch(addresses.treeCountUrl, &Newsfeed::OnTreeCount);
    return true;
}

bool Newsfeed::IsFresh() const {
    if (!data || !lastTimeChecked) return false;
    return now() < lastTimeChecked->AddSeconds(MINUTE_CHECK_INTERVALL * 60.0);
}

bool Newsfeed::HasNewNews(const engine::DateTime& lastVisit) {
    if (!IsFresh()) {
        Load();
        return false;
    }
    // IsFresh has already established that data exists.
    for (const NewsfeedDataContent& item : data->Content)
        if (item.Date() > lastVisit) return true;
    return false;
}

void Newsfeed::Fetch(const std::string& url, void (Newsfeed::*onAnswer)(const engine::HttpResponse&)) {
    engine::HttpRequest request = engine::HttpRequest::Get(url);
    request.totalTimeout = fileTimeout;
    request.maxBodyBytes = MAX_FILE_BYTES;
    running = client.Send(std::move(request), [this, onAnswer](const engine::HttpResponse& response) {
        // Cleared before the handler runs, because OnTreeCount starts the next request and stores
        // its id here.
        running = 0;
        (this->*onAnswer)(response);
    });
}

bool Newsfeed::Failed(const engine::HttpResponse& response) {
    if (response.Succeeded()) return false;
    lastLoadFailed = true;
    const std::string error = response.Failure();
    engine::Log::Info("Newsfeed: " + error);
    ConnectionErrorSignal.Dispatch(error);
    return true;
}

void Newsfeed::OnTreeCount(const engine::HttpResponse& response) {
    // Must come before the feed is requested: OnFeed writes into data without checking it.
    if (!data) data.emplace();
    if (!Failed(response)) {
        if (auto count = NewsfeedParser::ParseTreeCount(response.body)) data->AmountOfTreesPlanted = count;
    }
    Fetch(addresses.newsfeedUrl, &Newsfeed::OnFeed);
}

void Newsfeed::OnFeed(const engine::HttpResponse& response) {
    if (!Failed(response)) {
        if (auto content = NewsfeedParser::ParseFeed(response.body, addresses.picturePrefixUrl)) {
            data->Content = std::move(*content);
        } else {
            engine::Log::Warning("Newsfeed: the feed is not a JSON array; the last one is kept");
        }
    }
    Finish();
}

void Newsfeed::Finish() {
    lastTimeChecked = now();
    // Cleared before the signal, so a listener can call Load again at once.
    loading = false;
    LoadedSignal.Dispatch();
}

}  // namespace canopy
