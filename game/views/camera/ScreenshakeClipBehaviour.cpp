#include "game/views/camera/ScreenshakeClipBehaviour.h"

#include "game/views/camera/CameraView.h"

namespace canopy {

void ScreenshakeClipBehaviour::OnBehaviourPlay(float clipDuration) {
    // Without a rig the lookup has already said so.
    if (CameraView* rig = CameraView::Instance()) rig->Shake(clipDuration, ShakeIntensity);
}

}  // namespace canopy
