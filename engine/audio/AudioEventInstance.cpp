#include "engine/audio/AudioEventInstance.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

bool AudioEventInstance::IsValid() const { return false; }
AudioResult AudioEventInstance::Start() { return AudioResult::InvalidHandle; }
AudioResult AudioEventInstance::Stop(AudioStopMode) { return AudioResult::InvalidHandle; }
AudioResult AudioEventInstance::Release() { return AudioResult::InvalidHandle; }
AudioResult AudioEventInstance::Set3DPosition(const Vector3&) { return AudioResult::InvalidHandle; }
AudioResult AudioEventInstance::Set3DPosition(const SceneObject&) { return AudioResult::InvalidHandle; }
AudioResult AudioEventInstance::SetParameterByName(const std::string&, float, bool) { return AudioResult::InvalidHandle; }
AudioResult AudioEventInstance::GetParameterByName(const std::string&, float&) const { return AudioResult::InvalidHandle; }
AudioResult AudioEventInstance::GetDescription(AudioEventDescription&) const { return AudioResult::InvalidHandle; }
bool AudioEventInstance::IsPlaying() const { return false; }

}  // namespace engine
