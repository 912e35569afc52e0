// A first stand-in: counts what is asked for and keeps the global parameters;
// plays nothing yet.
#include "engine/audio/AudioSystem.h"

#include <nlohmann/json.hpp>

#include "engine/audio/NullAudioBackend.h"

namespace engine {

struct AudioSystem::State {
    std::map<std::string, float> globals;
};

AudioSystem::AudioSystem() : backend(std::make_shared<NullAudioBackend>()), state(std::make_unique<State>()) {}
AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::shared_ptr<AudioBackend> value) {
    if (value) backend = std::move(value);
}

bool AudioSystem::LoadEvents(const std::filesystem::path& root, ContentErrors&) {
    audioRoot = root;
    return false;
}

bool AudioSystem::LoadEvents(const nlohmann::json&, const std::filesystem::path& root, ContentErrors&) {
    audioRoot = root;
    return false;
}

AudioResult AudioSystem::PlayOneShot(const std::string& path, const Vector3&) {
    NoteRequest(path);
    return AudioResult::EventNotFound;
}

AudioResult AudioSystem::PlayOneShotAttached(const std::string& path, const SceneObject&) {
    NoteRequest(path);
    return AudioResult::EventNotFound;
}

AudioResult AudioSystem::CreateInstance(const std::string&, AudioEventInstance& out) {
    out = {};
    return AudioResult::EventNotFound;
}

AudioResult AudioSystem::GetEventDescription(const std::string&, AudioEventDescription&) const {
    return AudioResult::EventNotFound;
}

AudioResult AudioSystem::GetParameterDescriptionByName(const std::string&, AudioParameterDescription&) const {
    return AudioResult::ParameterNotFound;
}

AudioResult AudioSystem::SetParameterByID(AudioParameterId, float, bool) { return AudioResult::ParameterNotFound; }

AudioResult AudioSystem::SetParameterByName(const std::string& name, float value, bool) {
    state->globals[name] = value;
    return AudioResult::Ok;
}

float AudioSystem::GlobalParameter(const std::string& name, float fallback) const {
    const auto found = state->globals.find(name);
    return found == state->globals.end() ? fallback : found->second;
}

void AudioSystem::SetListener(const Vector3& position, const Quaternion& rotation) {
    backend->SetListener(position, rotation);
}

void AudioSystem::Update(float) { backend->Update(); }

void AudioSystem::NoteRequest(const std::string& path) {
    ++requested[path];
    requestLog.push_back(path);
    if (requestLog.size() > REQUEST_LOG_SIZE) requestLog.pop_front();
}

std::size_t AudioSystem::LiveInstanceCount() const { return 0; }

}  // namespace engine
