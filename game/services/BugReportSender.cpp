/*
 * Turns a report into an HTTP POST and waits for its answer in a routine. Send hands the request
 * to the client, polls once per frame until the callback has stored a response, then logs the
 * outcome and calls done.
 */
#include "game/services/BugReportSender.h"

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace canopy {

std::string BugReportSender::AddressOn(const std::string& server) {
    // Either spelling of the server ends up with exactly one slash before the script name.
    if (!server.empty() && server.back() == '/') return server + BugReport::PATH;
    return server + "/" + BugReport::PATH;
}

engine::HttpRequest BugReportSender::RequestFor(const std::string& server, const BugReport& report,
                                                std::chrono::milliseconds timeout) {
    std::vector<engine::HttpFormField> form;
    for (auto& [name, value] : report.FormFields()) form.push_back({name, value});
    engine::HttpRequest request = engine::HttpRequest::Post(AddressOn(server), std::move(form));
    request.totalTimeout = timeout;
    return request;
}

// Server, report and done are taken by value because the routine's frame must own them across
// suspensions; the client is only referenced.
engine::Routine BugReportSender::Send(engine::HttpClient& client, std::string server, BugReport report, Done done,
                                      std::chrono::milliseconds timeout) {
    // Shared with the callback, so the slot still exists if the answer arrives after the routine
    // has been destroyed.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    client.Send(RequestFor(server, report, timeout), [answer](const engine::HttpResponse& response) { *answer = response; });
    // A plain frame loop: a lambda temporary in the awaited expression is
    // destroyed twice by this compiler, dropping the answer early.
    for (client.Poll(); !answer->has_value(); client.Poll()) co_await engine::NextFrame{};
    const bool received = (*answer)->Succeeded();
    if (received)
        engine::Log::Info("Bug report " + report.ReportNumber + " sent");
    else
        engine::Log::Warning("Bug report " + report.ReportNumber + " not sent: " + (*answer)->Failure());
    // An empty done is allowed, and the outcome is then only logged.
    if (done) done(received);
}

}  // namespace canopy
