#pragma once
// What the spotting and returned-animal scenes share: an animal shown at a
// spawn point chosen for it, held through a handle because the point may
// take it away at any time (a jump ends at its landing), and the camera
// following it through that handle.

#include "engine/scene/Object.h"

namespace canopy {

class AnimalType;
class AnimalView;
class CameraView;

class AnimalStaging {
public:
    // The animal at a spawn point for spotting; null without a spawner or a
    // free point that takes the kind.
    static engine::Handle<AnimalView> Spawn(const AnimalType* type);
    // The rig of the loaded scenes, or none; never reports.
    static CameraView* Camera();
    // The rig follows the animal while it is there; once the handle is null
    // it stays where it got to.
    static void Follow(const engine::Handle<AnimalView>& animal);
    static void Unfollow();
    static void PlayEncyclopediaSound(const AnimalType& type);
};

}  // namespace canopy
