/*
 * Looks up two global sound parameters once in Awake, then writes them by id in each Update. The
 * game-initialized signal opens the gate; until then Update returns before touching the sound
 * system.
 */
#include "game/services/GlobalAudioController.h"

#include <memory>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/AudioParameterKeys.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// Quiet while the world scene has no camera rig (tests, the intro).
const CameraView* Camera(engine::Runtime& runtime) {
    // The scene search runs only when no instance exists yet, and Instance is not called if both
    // checks fail.
    if (!CameraView::Exists() && !runtime.FindObjectOfType<CameraView>()) return nullptr;
    return CameraView::Instance();
}

}  // namespace

engine::AudioParameterId GlobalAudioController::LookUpGlobalParameterID(const std::string& name) {
    engine::AudioParameterDescription description;
    engine::AudioSystem* system = AudioMiddleware::System();
    // A missing sound system becomes InvalidHandle, so it ends in the same exception as a failed
    // lookup.
    const engine::AudioResult result =
        system ? system->GetParameterDescriptionByName(name, description) : engine::AudioResult::InvalidHandle;
    if (result != engine::AudioResult::Ok)
        throw std::runtime_error(std::string("Something went wrong when getting the parameter id: ") +
                                 engine::ResultName(result));
    return description.id;
}

void GlobalAudioController::Awake() {
    subscriptions += EventBus::GameInitializedSignal.Connect([this] { isGameInitialized = true; });
    parameterIDZoomLevel = LookUpGlobalParameterID(AudioParameterKeys::GLOBAL_CAMERA_ZOOM_LEVEL);
    parameterIDRainLevel = LookUpGlobalParameterID(AudioParameterKeys::GLOBAL_RAIN_LEVEL);
}

void GlobalAudioController::Update() {
    if (!isGameInitialized) return;
    engine::AudioSystem& system = GetRuntime().Audio();
    // Without a camera no zoom is sent, whereas rain is still written below, as 0 when there is no
    // world.
    if (const CameraView* camera = Camera(GetRuntime())) system.SetParameterByID(parameterIDZoomLevel, camera->NormalizedZoom());
    // The shared pointer keeps the world alive through the rain check.
    const std::shared_ptr<World> world = World::Instance();
    system.SetParameterByID(parameterIDRainLevel, world && world->IsRaining() ? 1.0f : 0.0f);
}

// The signal handler captures this, so its connection must not outlast the component.
void GlobalAudioController::OnDestroy() { subscriptions.Reset(); }

}  // namespace canopy
