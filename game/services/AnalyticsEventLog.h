#pragma once
// Where this build's analytics events go: one JSON object a line, appended to
// AnalyticsEvents.jsonl in the data folder. Nothing leaves the device.
//
// A line: {"time", "userId", "environment", then "event" and "parameters", or
// "transaction"}. The configuration's keys and secret are never written.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/services/AnalyticsEvent.h"

namespace canopy {

class AnalyticsEventLog {
public:
    static constexpr const char* FILE_NAME = "AnalyticsEvents.jsonl";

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
