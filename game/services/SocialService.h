#pragma once
// The social platform. The game starts it and reads the local player's
// name for a bug report; the desktop has no such service, so the name is empty.

#include <string>
#include <utility>

namespace canopy {

class SocialService {
public:
    static void Initialize() { started = true; }
    static bool IsStarted() { return started; }
    static const std::string& LocalUserName() { return userName; }
    static void SetLocalUserName(std::string name) { userName = std::move(name); }

private:
    static inline bool started = false;
    static inline std::string userName;
};

}  // namespace canopy
