#pragma once
// Runs work in a forked child that reports whole numbers down a pipe, and
// kills it a delay after its first report (or after a minute without one: a
// loaded machine or a sanitizer starts slowly).

#include <chrono>
#include <functional>
#include <optional>

namespace testing_support {

struct KilledChild {
    bool forked = false;
    // False when the child ended on its own before the kill.
    bool killedBySignal = false;
    // The child's last report, if any.
    std::optional<int> lastReport;
};

// work gets the pipe's writing end and must never return (end with _exit).
KilledChild RunAndKill(const std::function<void(int reportFd)>& work, std::chrono::milliseconds delay);

}  // namespace testing_support
