#pragma once
// The audio facade: one-shot sound events by path at a world position, and
// the middleware's global parameters (the volumes the settings switch). The
// live backend is replaceable, so tests can hear what the game played.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace canopy {

class IAudioService {
public:
    virtual ~IAudioService() = default;
    virtual void PlayOneShot(const std::string& eventPath, const engine::Vector3& position) = 0;
    virtual void SetGlobalParameter(const std::string& /*name*/, float /*value*/) {}
};

class Audio {
public:
    // An empty path plays nothing.
    static void PlayOneShot(const std::string& eventPath, const engine::Vector3& position);
    static void SetService(std::shared_ptr<IAudioService> service);
    // Kept here as well, so a backend installed later starts from them.
    static void SetGlobalParameter(const std::string& name, float value);
    // The last value set, else the fallback.
    static float GlobalParameter(const std::string& name, float fallback = 1.0f);
};

}  // namespace canopy
