#pragma once
// The social platform. The game only starts it; nothing reads from it.

namespace canopy {

class SocialService {
public:
    static void Initialize() { started = true; }
    static bool IsStarted() { return started; }

private:
    static inline bool started = false;
};

}  // namespace canopy
