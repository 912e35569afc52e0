/*
 * Plays sounds by cloning template objects under the single Audio object. PlaySound makes one-shot
 * copies, each watched by a routine that destroys it once silent. PlayLoop makes looping copies,
 * which are kept by id in a map and a list that must always hold the same loops; Update advances
 * them and removes the stopped ones. Music and ambience are ordinary kept loops, switched by
 * fading some out while another starts. The loop tables are static, so they are shared by the
 * whole program and not tied to one Audio object.
 */
#include "game/services/Audio.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/RoutineHost.h"
#include "game/services/AudioClipInstanceLimiter.h"
#include "game/services/AudioClipRandomizer.h"
#include "game/services/AudioLoop.h"

namespace canopy {
namespace {

// A copy that is silent leaves at once, and its limiter lets the next one
// play at once too, not only once the object is freed at the frame's end.
void Release(engine::AudioSource& copy) {
    if (auto* limiter = copy.GetComponent<AudioClipInstanceLimiter>()) limiter->RemoveInstance();
    engine::SceneObject::Destroy(&copy.GetSceneObject());
}

// Looks once per frame. The handle gives null when the copy has been destroyed by other means, for
// example along with the Audio object, and the routine then simply ends.
engine::Routine ReleaseWhenSilent(engine::Handle<engine::AudioSource> copy) {
    while (engine::AudioSource* source = copy.Get()) {
        if (!source->IsPlaying()) {
            Release(*source);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// A template without a limiter has no limit. With a maximum of 3, the fourth copy is refused while
// three are counted.
bool LimitReached(const engine::AudioSource& sourceTemplate) {
    const auto* limiter = sourceTemplate.GetComponent<AudioClipInstanceLimiter>();
    return limiter && limiter->CurrentInstanceAmount() >= limiter->MaxInstances();
}

}  // namespace

void Audio::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "ambienceSound", ambienceSound);
    context.Read(fields, "defaultMusicId", defaultMusicId);
    context.Records(fields, "musicSources", "a list of music sources", "a music source", musicSources,
                    [&context](const nlohmann::json& entry, const std::string&, MusicAudioSource& music) {
                        context.Read(entry, "ID", music.ID);
                        context.ReferenceComponent(entry, "Source", music.Source);
                    });
}

engine::AudioSource* Audio::PlaySound(engine::AudioSource* sourceTemplate) {
    if (!sourceTemplate || LimitReached(*sourceTemplate)) return nullptr;
    engine::AudioSource* copy = Copy(*sourceTemplate, false);
    if (!copy) return nullptr;
    // Counted before the routine starts, because Release takes the instance off again and may run
    // within Start.
    if (auto* limiter = copy->GetComponent<AudioClipInstanceLimiter>()) limiter->AddInstance();
    // Without a randomizer nothing here calls Play: the copy has to sound from its activation, or
    // the routine releases it as silent.
    if (auto* randomizer = copy->GetComponent<AudioClipRandomizer>()) randomizer->PlayClip();
    RoutineHost::Start(ReleaseWhenSilent(engine::Handle<engine::AudioSource>(copy)));
    // The routine's first look may have let it go already.
    return copy->GetSceneObject().IsDestroyPending() ? nullptr : copy;
}

engine::AudioSource* Audio::Copy(engine::AudioSource& sourceTemplate, bool loop) {
    Audio* audio = Instance();
    if (!audio) return nullptr;
    engine::SceneObject* object =
        audio->GetRuntime().Scenes().Clone(sourceTemplate.GetSceneObject(), &audio->GetSceneObject());
    engine::AudioSource* copy = object ? object->GetComponent<engine::AudioSource>() : nullptr;
    if (!copy) return nullptr;
    // Set before the activation, so that a source that starts playing when activated already
    // loops.
    if (loop) copy->SetLoop(true);
    object->SetActive(true);
    return copy;
}

std::shared_ptr<AudioLoop> Audio::PlayLoop(engine::AudioSource* sourceTemplate, const std::string& id) {
    if (!sourceTemplate) return nullptr;
    // The template is ignored when the loop is already kept; a fade-out under way is cancelled and
    // the same loop goes on.
    if (std::shared_ptr<AudioLoop> known = FindLoop(id)) {
        known->CancelFadeOut();
        return known;
    }
    engine::AudioSource* copy = Copy(*sourceTemplate, true);
    if (!copy) return nullptr;
    // The activation in Copy may have started it already.
    if (!copy->IsPlaying()) copy->Play();
    auto loop = std::make_shared<AudioLoop>(id, *copy);
    // Loops without an id never enter the tables, so FindLoop cannot find them and two such calls
    // give two separate loops.
    if (!id.empty()) Register(loop);
    return loop;
}

std::shared_ptr<AudioLoop> Audio::FindLoop(const std::string& id) {
    const auto found = loopingSounds.find(id);
    // A loop stopped at once is on its way out: asked for again, it plays anew.
    if (found == loopingSounds.end() || found->second->Stopped) return nullptr;
    return found->second;
}

// Does not remove the loop from the tables; Update does that once the loop is marked as stopped.
void Audio::StopLoop(const std::string& id, bool instant) {
    const auto found = loopingSounds.find(id);
    if (found == loopingSounds.end()) return;
    if (instant) return found->second->Stop();
    found->second->FadeOut(STOP_FADE_SECONDS);
}

void Audio::Register(const std::shared_ptr<AudioLoop>& loop) {
    // A loop of the same id stopped this frame makes way for its successor.
    if (loopingSounds.count(loop->Id)) Unregister(loop->Id);
    loopingSounds[loop->Id] = loop;
    cachedLoopingSoundsValues.push_back(loop);
}

void Audio::Unregister(const std::string& id) {
    const auto found = loopingSounds.find(id);
    if (found == loopingSounds.end()) return;
    // The map entry goes last, as the loop is still reached through it for Destroy and for the
    // search in the list.
    found->second->Destroy();
    std::erase(cachedLoopingSoundsValues, found->second);
    loopingSounds.erase(found);
}

void Audio::Update() {
    // Unscaled time lets fades go on while the game's time is slowed or halted.
    const float seconds = GetRuntime().Time().UnscaledDeltaTime();
    for (auto loop = cachedLoopingSoundsValues.rbegin(); loop != cachedLoopingSoundsValues.rend(); ++loop) {
        (*loop)->Update(seconds);
        // Only noted here, since Unregister erases from the list that is being walked.
        if ((*loop)->Stopped) loopsToRemove.push_back((*loop)->Id);
    }
    for (const std::string& id : loopsToRemove) Unregister(id);
    loopsToRemove.clear();
}

std::shared_ptr<AudioLoop> Audio::PlayMusic(const std::string& id) {
    Audio* audio = Instance();
    if (!audio) return nullptr;
    // Comes before the search: if the default id is also the one asked for, PlayLoop below cancels
    // this fade again.
    StopLoop(audio->defaultMusicId, false);
    // Remembered even when no music has the id, in which case the call returns null.
    lastPlayedMusic = id;
    std::shared_ptr<AudioLoop> playing;
    // With A, B and C authored and B asked for, A and C fade out while B starts or plays on.
    for (const MusicAudioSource& music : audio->musicSources) {
        if (music.ID == id)
            playing = PlayLoop(music.Source.Get(), music.ID);
        else
            StopLoop(music.ID, false);
    }
    return playing;
}

void Audio::StopMusic(bool pause) {
    Audio* audio = Instance();
    if (!audio) return;
    for (const MusicAudioSource& music : audio->musicSources) StopLoop(music.ID, false);
    // A pause keeps the id so that ContinueMusic can pass it to PlayMusic again.
    if (!pause) lastPlayedMusic.clear();
    // Started after the fades, so ambience that shares an id with a piece of music is not faded
    // out by the loop above.
    PlayLoop(audio->ambienceSound.Get(), audio->defaultMusicId);
}

// Music that is still fading out is picked up where it is; once its loop is gone, a new copy
// starts.
void Audio::ContinueMusic() { PlayMusic(lastPlayedMusic); }

// The copies are the Audio object's children and go with it.
void Audio::OnDestroy() {
    ComponentSingleton<Audio>::OnDestroy();
    ForgetLoops();
}

// Drops the entries without calling Destroy on the loops, unlike Unregister. The remembered music
// is left alone, so it outlasts the Audio object.
void Audio::ForgetLoops() {
    loopingSounds.clear();
    cachedLoopingSoundsValues.clear();
    loopsToRemove.clear();
}

void Audio::ResetForRestart() {
    ForgetLoops();
    lastPlayedMusic.clear();
    // Copies counted in the earlier run would otherwise still use up the limits of the new one.
    AudioClipInstanceLimiter::ResetCounts();
}

}  // namespace canopy
