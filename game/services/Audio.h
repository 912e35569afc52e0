#pragma once
// The audio facade: one-shot sound events by path at a world position. The
// live backend is replaceable, so tests can hear what the game played.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace canopy {

class IAudioService {
public:
    virtual ~IAudioService() = default;
    virtual void PlayOneShot(const std::string& eventPath, const engine::Vector3& position) = 0;
};

class Audio {
public:
    // An empty path plays nothing.
    static void PlayOneShot(const std::string& eventPath, const engine::Vector3& position);
    static void SetService(std::shared_ptr<IAudioService> service);
};

}  // namespace canopy
