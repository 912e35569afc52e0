/*
 * Counts live copies per sound ID in one static map shared by the limiter components; the isAdded
 * flag makes repeated adds or removes harmless, and SoundID must not change between the two.
 */
#include "game/services/AudioClipInstanceLimiter.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

void AudioClipInstanceLimiter::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "soundID", soundID);
    context.Read(fields, "maxInstances", maxInstances);
}

const std::string& AudioClipInstanceLimiter::SoundID() const {
    return soundID.empty() ? GetSceneObject().Name() : soundID;
}

int AudioClipInstanceLimiter::CurrentInstanceAmount() const {
    const auto found = runningInstanceCount.find(SoundID());
    return found == runningInstanceCount.end() ? 0 : found->second;
}

void AudioClipInstanceLimiter::AddInstance() {
    if (isAdded) return;
    isAdded = true;
    ++runningInstanceCount[SoundID()];
}

void AudioClipInstanceLimiter::RemoveInstance() {
    if (!isAdded) return;
    isAdded = false;
    // After ResetCounts a component still marked as added finds no entry: it starts at 0, drops to
    // -1 and is erased.
    if (--runningInstanceCount[SoundID()] <= 0) runningInstanceCount.erase(SoundID());
}

}  // namespace canopy
