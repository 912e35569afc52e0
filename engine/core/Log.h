#pragma once
// The engine's log: three levels and pluggable sinks.
//
// Every line goes to every registered sink. Without any sink registered the
// lines go to standard error, so a program that sets nothing up still shows
// its problems. Tests register a MemoryLogSink to read what was logged.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);

    // Lines below this level are dropped before they reach any sink.
    static void SetMinimumLevel(LogLevel level);
};

// Writes "[level] message" lines to standard error.
class StderrLogSink : public LogSink {
public:
    void Write(const LogEntry& entry) override;
};

// Keeps every line in memory; registers itself for its lifetime.
class MemoryLogSink : public LogSink {
public:
    MemoryLogSink();
    ~MemoryLogSink() override;
    MemoryLogSink(const MemoryLogSink&) = delete;
    MemoryLogSink& operator=(const MemoryLogSink&) = delete;

    void Write(const LogEntry& entry) override;

    const std::vector<LogEntry>& Entries() const { return entries; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
};

}  // namespace engine
