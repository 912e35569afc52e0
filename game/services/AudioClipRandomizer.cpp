/*
 * Draws a clip and a pitch from one named random stream, writes both to the audio source beside it
 * and only then starts playback.
 */
#include "game/services/AudioClipRandomizer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

void AudioClipRandomizer::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "Clips", Clips);
    context.Read(fields, "pitchRange", pitchRange);
}

void AudioClipRandomizer::PlayClip() {
    if (Clips.empty()) return;
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Warning("Could not find audiosource");
        return;
    }
    engine::Random& random = GetRuntime().RandomStream("sound randomizer");
    // The empty check above guarantees a drawable range; the index counts on integer Range leaving
    // out its upper bound, so 3 clips give 0 to 2.
    source->clip = Clips[static_cast<std::size_t>(random.Range(0, static_cast<int>(Clips.size())))];
    source->pitch = random.Range(pitchRange.x, pitchRange.y);
    source->Play();
}

}  // namespace canopy
