#pragma once
// The simple sound layer beside the event layer: plays copies of sound
// templates (objects with an engine AudioSource, kept inactive so that they
// do not sound themselves) under the one Audio object of the scenes.
// One-shot copies end themselves once silent; looped copies are kept by id
// and faded; music is a set of such loops of which one plays at a time.
//
// Templates may carry an AudioClipInstanceLimiter (at most so many copies of
// one sound at a time) and an AudioClipRandomizer (a random clip and pitch).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ComponentSingleton.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace canopy {

class AudioLoop;

class Audio : public ComponentSingleton<Audio> {
public:
    struct MusicAudioSource {
        std::string ID;
        engine::Handle<engine::AudioSource> Source;
    };

    // authored
    engine::Handle<engine::AudioSource> ambienceSound;
    std::string defaultMusicId;
    std::vector<MusicAudioSource> musicSources;

    static constexpr float STOP_FADE_SECONDS = 0.5f;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    // The playing copy, or null: no template, no Audio object, or as many
    // copies of the sound as its limiter allows already play.
    static engine::AudioSource* PlaySound(engine::AudioSource* sourceTemplate);
    // A loop with an id is kept under it (and updated every frame); asked
    // for again, the same loop plays on. A loop without an id is the
    // caller's alone: nothing updates it.
    static std::shared_ptr<AudioLoop> PlayLoop(engine::AudioSource* sourceTemplate, const std::string& id);
    // Unknown ids do nothing; otherwise a short fade-out, or at once.
    static void StopLoop(const std::string& id, bool instant);
    // The kept loop of that id, or null.
    static std::shared_ptr<AudioLoop> FindLoop(const std::string& id);

    // Plays the music of that id, fading out every other one and the
    // default (ambient) music; the loop, or null when no music has the id.
    static std::shared_ptr<AudioLoop> PlayMusic(const std::string& id);
    // Fades out the music and plays the ambience sound in its place; a
    // pause remembers the music for ContinueMusic.
    static void StopMusic(bool pause);
    static void ContinueMusic();

    // Forgets the kept loops and music (a new run in tests).
    static void ResetForRestart();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The template's copy under the Audio object, active; null without one.
    static engine::AudioSource* Copy(engine::AudioSource& sourceTemplate, bool loop);
    static void Register(const std::shared_ptr<AudioLoop>& loop);
    static void Unregister(const std::string& id);
    static void ForgetLoops();

    static inline std::map<std::string, std::shared_ptr<AudioLoop>> loopingSounds;
    // The same loops in the order they were kept.
    static inline std::vector<std::shared_ptr<AudioLoop>> cachedLoopingSoundsValues;
    static inline std::vector<std::string> loopsToRemove;
    static inline std::string lastPlayedMusic;
};

}  // namespace canopy
