/*
 * Sends each log line that meets the minimum level to the registered sinks, or to standard error
 * when there are none. The sink list, the level and the fallback sink live in one shared state
 * that the static Log methods reach through State(). A MemoryLogSink adds and removes itself
 * there, so its lifetime decides which lines it holds.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::vector<LogSink*> sinks;
    LogLevel minimum = LogLevel::Info;
    StderrLogSink fallback;
};

// Built on first use, so a sink that registers during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // Relies on LogLevel being declared from least to most severe.
    if (level < state.minimum) return;
    LogEntry entry{level, std::string(message)};
    if (state.sinks.empty()) {
        state.fallback.Write(entry);
        return;
    }
    // A sink may remove itself while writing; walk a copy.
    const std::vector<LogSink*> sinks = state.sinks;
    for (LogSink* sink : sinks) sink->Write(entry);
}

// Keeps only the pointer: the sink must stay alive until it is removed, and one added twice gets
// every line twice.
void Log::AddSink(LogSink* sink) {
    if (sink) State().sinks.push_back(sink);
}

// Drops every registration of the sink; an unknown pointer changes nothing.
void Log::RemoveSink(LogSink* sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }

void StderrLogSink::Write(const LogEntry& entry) {
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(ToString(entry.level).size()),
                 ToString(entry.level).data(), entry.message.c_str());
}

MemoryLogSink::MemoryLogSink() { Log::AddSink(this); }
MemoryLogSink::~MemoryLogSink() { Log::RemoveSink(this); }

void MemoryLogSink::Write(const LogEntry& entry) { entries.push_back(entry); }

bool MemoryLogSink::Contains(std::string_view text) const {
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.message.find(text) != std::string::npos;
    });
}

bool MemoryLogSink::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

std::size_t MemoryLogSink::Count(LogLevel level) const {
    return static_cast<std::size_t>(std::count_if(
        entries.begin(), entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
