#pragma once
// The debug console of debug builds: the options panel drawn over the game
// (Dear ImGui, see app/DebugConsoleWindow), opened and closed with OPEN_KEY
// once the start-up enabled it (a debug build whose build parameters ask
// for it). A release build has no console: it is never enabled there.

#include <string>

namespace engine {
class Keyboard;
}

namespace canopy {

class DebugConsole {
public:
    // SDL's name of the key that opens and closes the console.
    static constexpr const char* OPEN_KEY = "F1";
    static constexpr const char* HELP_LINE = "F1 opens and closes this console.";

    static void Initialize();
    static bool IsEnabled() { return enabled; }
    static bool IsOpen() { return open; }
    // Once a frame: the open key flips the console while it is enabled.
    static void Update(const engine::Keyboard& keys);
    // Buys the small pack from the store, with no callbacks.
    static void TestPurchase();
    // Disabled and closed (tests).
    static void Reset();

private:
    static inline bool enabled = false;
    static inline bool open = false;
};

}  // namespace canopy
