#pragma once
// The debug console of debug builds.

namespace canopy {

class DebugConsole {
public:
    static void Initialize();
    static bool IsEnabled() { return enabled; }
    // Buys the small pack from the store, with no callbacks.
    static void TestPurchase();

private:
    static inline bool enabled = false;
};

}  // namespace canopy
