#pragma once
// Posts a bug report to the game's web server and tells once whether the
// server took it: only a 2xx reply counts; a network error, an error status
// or the 15-second time-out count as not sent. The routine polls the client
// each frame until the answer comes. The log names the report's number and
// the failure, never what the report holds.

#include <chrono>
#include <functional>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/routine/Routine.h"
#include "game/services/BugReport.h"

namespace canopy {

class BugReportSender {
public:
    using Done = std::function<void(bool received)>;

    // The script's address on the server ("https://host/" or "https://host").
    static std::string AddressOn(const std::string& server);
    static constexpr std::chrono::milliseconds TIMEOUT = std::chrono::seconds(BugReport::TIMEOUT_SECONDS);

    static engine::HttpRequest RequestFor(const std::string& server, const BugReport& report,
                                          std::chrono::milliseconds timeout = TIMEOUT);
    // The client must outlive the routine.
    static engine::Routine Send(engine::HttpClient& client, std::string server, BugReport report, Done done,
                                std::chrono::milliseconds timeout = TIMEOUT);
};

}  // namespace canopy
