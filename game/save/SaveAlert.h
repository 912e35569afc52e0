#pragma once
// The alerts through which the save tells the player that their progress is
// in trouble. The model shows no interface itself: the alert screen fills in
// Show when the interface's types are registered. Each alert is raised once
// a run; alerts wait until a screen can show them, one after another.

#include <functional>
#include <string>
#include <vector>

namespace canopy {

class SaveAlert {
public:
    // The prefixes of each alert's terms ("/Title", "/Description", "/Button").
    static constexpr const char* UNREADABLE = "UI/Screen/Alert/SaveUnreadable";
    static constexpr const char* NEWER_VERSION = "UI/Screen/Alert/SaveFromNewerVersion";
    static constexpr const char* CANNOT_SAVE = "UI/Screen/Alert/SaveNotPossible";

    // Shows the alert of the terms, calling closed when it goes; false when
    // no screen can show it now.
    using ShowFunction = std::function<bool(const std::string& terms, std::function<void()> closed)>;
    static inline ShowFunction Show;

    // Queues the alert unless it was raised this run, and shows it if it can.
    static void Raise(const std::string& terms);
    // Shows the oldest waiting alert unless one shows; the next follows when it closes.
    static void ShowPending();
    static const std::vector<std::string>& Pending() { return pending; }
    static const std::vector<std::string>& Raised() { return raised; }
    static void ResetForRestart();

private:
    static inline std::vector<std::string> raised;
    static inline std::vector<std::string> pending;
    static inline bool showing = false;
};

}  // namespace canopy
