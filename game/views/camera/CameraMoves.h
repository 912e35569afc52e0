#pragma once
// The camera rig's moves by tween (TweenTo with a screen offset, Focus,
// Follow, TweenZoom, Punch, Shake) and its saved position: once the game is
// loaded the rig starts from World::CameraPosition and writes it back each
// frame it rests outside a focus.

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class CameraView;
class CharacterType;
class JobEntity;

class CameraMoves {
public:
    explicit CameraMoves(CameraView& owner) : owner(owner) {}

    engine::Tween TweenPosition(const engine::Vector3& target, float duration, std::optional<engine::Vector2> offset,
                                std::optional<float> zoomOnFinish);
    engine::Tween Focus(const engine::Vector3& position, float time, std::optional<engine::Vector2> offset,
                        std::optional<float> zoomOnFinish);
    engine::Tween Focus(const JobEntity& entity, float time, std::optional<engine::Vector2> offset,
                        std::optional<float> zoomOnFinish);
    void Focus(const CharacterType& characterType, float time);
    void Follow(engine::SceneObject* target);
    void Unfollow();
    void Unfocus();
    void KillTweens();
    void TweenZoom(float normalizedZoom, float time);
    void Punch();
    void Shake(float duration, float intensity);

    // One frame toward the followed object, if any.
    void StepFollow(float deltaTime);
    // Restores the saved position, once.
    void Initialize();
    void SavePosition();

    bool HasFocus() const { return hasFocus; }
    bool IsInitialized() const { return isInitialized; }

private:
    CameraView& owner;
    bool isInitialized = false;
    bool hasFocus = false;
    engine::Handle<engine::SceneObject> focusTransform;
    engine::Tween zoomTweener;
};

}  // namespace canopy
