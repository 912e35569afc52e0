#pragma once
// The debug console of debug builds.

namespace canopy {

class DebugConsole {
public:
    static void Initialize();
    static bool IsEnabled() { return enabled; }

private:
    static inline bool enabled = false;
};

}  // namespace canopy
