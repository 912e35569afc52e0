/*
 * Claims the system's listener slot for its own object on enable and clears it on disable.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void AudioListener::OnEnable() { GetRuntime().Audio().SetListenerObject(Handle<SceneObject>(&GetSceneObject())); }

void AudioListener::OnDisable() {
    AudioSystem& audio = GetRuntime().Audio();
    // A listener enabled later may hold the slot by now, and then keeps it.
    if (audio.ListenerObject() == &GetSceneObject()) audio.SetListenerObject({});
}

}  // namespace engine
