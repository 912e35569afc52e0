#pragma once
// The intro scene's one component of interest: plays the intro clip the
// first time the game starts, lets the player skip it by holding a finger
// (or the mouse button) on the screen, then fades its overlay in, loads the
// start-up scene and keeps the overlay over the loading until the game has
// loaded. Later starts skip the clip; "Video_Played_Intro" remembers it.
//
// The transition runs once, also when the clip ends while a hold to skip is
// under way, or a skip comes after the clip ended.

#include <memory>
#include <string>

#include "engine/core/ScopedConnection.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class AsyncOperation;
class CanvasGroup;
class UiImage;
class VideoPlayer;
}  // namespace engine

namespace canopy {

class PlayVideoComponent : public engine::Component, public engine::PointerHandler {
public:
    static constexpr const char* VIDEO_PREFIX = "Video_Played_Intro";
    static constexpr float FADE_SECONDS = 0.75f;

    engine::Handle<engine::VideoPlayer> videoPlayer;
    std::string sceneToLoad = "Startup";
    engine::Handle<engine::CanvasGroup> canvasGroup;
    bool playvideoOnlyOnce = true;
    bool skippable = false;
    float holdToSkipTime = 2.0f;
    engine::Handle<engine::UiImage> skipFillImage;
    engine::Handle<engine::SceneObject> skipText;

    void OnEndReached();
    void Skip();
    void TransitionToNextScene();
    bool IsTransitioning() const { return transitioning; }
    bool IsHolding() const { return skipRoutine.IsRunning(); }

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SkippableCounterRoutine();
    engine::Routine WaitForGameToLoad();
    void SetOverlay(float alpha);
    void ShowSkipProgress(float fill, bool shown);
    void LoadNextScene();

    engine::ScopedConnection endReached;
    engine::RoutineHandle skipRoutine;
    engine::Tween fade;
    std::shared_ptr<engine::AsyncOperation> nextScene;
    bool transitioning = false;
};

}  // namespace canopy
