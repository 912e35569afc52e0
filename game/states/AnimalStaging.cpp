/*
 * Puts one animal on show for a scene and lets the camera follow or release it. A missing spawner
 * or spawn point gives an empty handle, and a missing camera or animal turns Follow into a no-op,
 * so a scene can run through without testing each piece.
 */
#include "game/states/AnimalStaging.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/AnimalView.h"
#include "game/creatures/spawning/AnimalBehaviourView.h"
#include "game/creatures/spawning/AnimalSpawnerView.h"
#include "game/services/AudioMiddleware.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

engine::Handle<AnimalView> AnimalStaging::Spawn(const AnimalType* type) {
    AnimalSpawnerView* spawner = AnimalSpawnerView::Find();
    AnimalBehaviourView* point = spawner ? spawner->FindBehaviourViewForSpotting(type) : nullptr;
    return engine::Handle<AnimalView>(point ? point->SpawnAnimal(type) : nullptr);
}

CameraView* AnimalStaging::Camera() {
    // The registered rig comes first; searching the runtime's objects is the fallback. Callers
    // must still test for null, as both can come up empty.
    if (CameraView::Exists()) return CameraView::Instance();
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    return runtime ? runtime->FindObjectOfType<CameraView>() : nullptr;
}

void AnimalStaging::Follow(const engine::Handle<AnimalView>& animal) {
    CameraView* camera = Camera();
    AnimalView* view = animal.Get();
    if (camera && view) camera->Follow(&view->GetSceneObject());
}

void AnimalStaging::Unfollow() {
    if (CameraView* camera = Camera()) camera->Unfollow();
}

void AnimalStaging::PlayEncyclopediaSound(const AnimalType& type) {
    AudioMiddleware::PlayOneShot(type.soundpathEncyclopediaAnimalSound, engine::Vector3(0.0f));
}

}  // namespace canopy
