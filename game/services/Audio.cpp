#include "game/services/Audio.h"

namespace canopy {
namespace {

std::shared_ptr<IAudioService>& Live() {
    static std::shared_ptr<IAudioService> live;
    return live;
}

}  // namespace

void Audio::PlayOneShot(const std::string& eventPath, const engine::Vector3& position) {
    if (eventPath.empty() || !Live()) return;
    Live()->PlayOneShot(eventPath, position);
}

void Audio::SetService(std::shared_ptr<IAudioService> service) { Live() = std::move(service); }

}  // namespace canopy
