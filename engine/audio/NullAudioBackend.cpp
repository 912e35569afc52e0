/*
 * Numbers voices from 1 and remembers only the loops.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

VoiceId NullAudioBackend::Play(const AudioVoiceRequest& request) {
    const VoiceId voice = next++;
    if (request.loop) loops.insert(voice);
    return voice;
}

}  // namespace engine
