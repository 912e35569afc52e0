#include "game/services/Audio.h"

#include <map>

namespace canopy {
namespace {

std::shared_ptr<IAudioService>& Live() {
    static std::shared_ptr<IAudioService> live;
    return live;
}

std::map<std::string, float>& Parameters() {
    static std::map<std::string, float> parameters;
    return parameters;
}

}  // namespace

void Audio::PlayOneShot(const std::string& eventPath, const engine::Vector3& position) {
    if (eventPath.empty() || !Live()) return;
    Live()->PlayOneShot(eventPath, position);
}

void Audio::SetService(std::shared_ptr<IAudioService> service) {
    Live() = std::move(service);
    if (Live())
        for (const auto& [name, value] : Parameters()) Live()->SetGlobalParameter(name, value);
}

void Audio::SetGlobalParameter(const std::string& name, float value) {
    Parameters()[name] = value;
    if (Live()) Live()->SetGlobalParameter(name, value);
}

float Audio::GlobalParameter(const std::string& name, float fallback) {
    const auto found = Parameters().find(name);
    return found == Parameters().end() ? fallback : found->second;
}

}  // namespace canopy
