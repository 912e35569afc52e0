/*
 * Writes analytics records as lines of JSON. Start must come first: it stores the user and
 * environment and opens the file, after which both Record methods wrap their data and pass it to
 * Append, which adds the common fields and writes.
 */
#include "game/services/AnalyticsEventLog.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

AnalyticsEventLog::AnalyticsEventLog(std::filesystem::path folder) : folder(std::move(folder)) {}

void AnalyticsEventLog::Start(std::string id, std::string environmentName) {
    userId = std::move(id);
    environment = std::move(environmentName);
    started = true;
    // The log still counts as started, but with no open file Append drops every record.
    if (folder.empty()) return;
    std::error_code error;
    // For a missing file file_size reports a huge value along with the error, so the error check
    // keeps it from being renamed. The rename must precede the open, which then begins a new file.
    if (std::filesystem::file_size(File(), error) > MAX_FILE_BYTES && !error)
        std::filesystem::rename(File(), folder / PREVIOUS_FILE_NAME, error);
    out.open(File(), std::ios::app);
    if (!out) engine::Log::Warning("Analytics: cannot open the event log " + File().string());
}

void AnalyticsEventLog::RecordEvent(const AnalyticsEvent& event) {
    Append({{"event", event.Name}, {"parameters", event.ParametersJson()}});
}

void AnalyticsEventLog::RecordTransaction(const nlohmann::ordered_json& transaction) {
    Append({{"transaction", transaction}});
}

void AnalyticsEventLog::Append(nlohmann::ordered_json body) {
    if (!started || !out.is_open()) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull())
        line["time"] = runtime->GetClock().UtcNow().ToIso8601();
    line["userId"] = userId;
    line["environment"] = environment;
    for (auto& [key, value] : body.items()) line[key] = std::move(value);
    // Invalid UTF-8 is replaced in the output, where the default handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
    // Warns once, not for every later record.
    if (!out && !failureLogged) {
        failureLogged = true;
        engine::Log::Warning("Analytics: cannot write the event log " + File().string());
    }
}

}  // namespace canopy
