#pragma once
// Where this build's analytics events go: one JSON object a line, appended to
// AnalyticsEvents.jsonl in the data folder. Nothing leaves the device.
//
// A line: {"time", "userId", "environment", then "event" and "parameters", or
// "transaction"}. The configuration's keys and secret are never written.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/services/AnalyticsEvent.h"

namespace canopy {

class AnalyticsEventLog {
public:
    static constexpr const char* FILE_NAME = "AnalyticsEvents.jsonl";
    // A file grown past this at the start of a run is kept as the previous
    // one (replacing the one before) and a new file begun, so the log never
    // takes more than about twice this of the player's storage.
    static constexpr const char* PREVIOUS_FILE_NAME = "AnalyticsEvents.previous.jsonl";
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4 * 1024 * 1024;

    // An empty folder keeps no file (events are then only logged).
    explicit AnalyticsEventLog(std::filesystem::path folder);

    // Opens the file for appending; events recorded before are dropped.
    void Start(std::string userId, std::string environment);
    bool IsStarted() const { return started; }
    const std::string& UserId() const { return userId; }

    void RecordEvent(const AnalyticsEvent& event);
    void RecordTransaction(const nlohmann::ordered_json& transaction);

    std::filesystem::path File() const { return folder.empty() ? folder : folder / FILE_NAME; }

private:
    void Append(nlohmann::ordered_json line);

    std::filesystem::path folder;
    std::ofstream out;
    std::string userId;
    std::string environment;
    bool started = false;
    bool failureLogged = false;
};

}  // namespace canopy
