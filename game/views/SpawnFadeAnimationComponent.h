#pragma once
// Shows and hides an object by fading its renderers through the teleport
// material's opacity (0.75 s), ending on the base material; the complete
// operations switch the renderers at once. A fade out never enables a
// hidden renderer first.

#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/views/SpawnAnimationComponent.h"

namespace engine {
class MeshRenderer;
}

namespace canopy {

class SpawnFadeAnimationComponent : public SpawnAnimationComponent {
public:
    void ResetToStart() override { SetAtOnce(false); }
    void PlaySpawnAnimation() override { Fade(true); }
    void CompleteSpawnAnimation(bool) override { SetAtOnce(true); }
    void PlayDespawnAnimation() override { Fade(false); }
    void CompleteDespawnAnimation() override { SetAtOnce(false); }

    static constexpr float FADE_SECONDS = 0.75f;

private:
    struct Faded {
        engine::Handle<engine::MeshRenderer> renderer;
        engine::Tween tween;
    };

    std::vector<Faded>& Renderers();
    void SetAtOnce(bool enabled);
    void Fade(bool in);

    std::vector<Faded> renderers;
    bool gathered = false;
};

}  // namespace canopy
