/*
 * Runs the intro as a one-way path: Start plays the clip or passes it over, and the clip's end, a
 * completed hold or a missing player all lead to TransitionToNextScene. That fades the overlay in,
 * LoadNextScene then starts the load, and a routine waits for the game before removing the intro.
 * The transitioning flag makes the path single, while skipRoutine tells whether a hold is being
 * counted.
 */
#include "game/core/startup/PlayVideoComponent.h"

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/startup/ContentFailure.h"
#include "game/core/startup/GameInitializer.h"

namespace canopy {

void PlayVideoComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "videoPlayer", videoPlayer);
    context.Read(fields, "sceneToLoad", sceneToLoad);
    context.ReferenceComponent(fields, "canvasGroup", canvasGroup);
    context.Read(fields, "playvideoOnlyOnce", playvideoOnlyOnce);
    context.Read(fields, "skippable", skippable);
    context.Read(fields, "holdToSkipTime", holdToSkipTime);
    context.ReferenceComponent(fields, "skipFillImage", skipFillImage);
    context.ReferenceObject(fields, "skipText", skipText);
}

void PlayVideoComponent::Start() {
    ShowSkipProgress(0.0f, false);
    // Only the presence of the key counts, not its value. With playvideoOnlyOnce off the clip
    // plays at every start.
    if (playvideoOnlyOnce && GetRuntime().Prefs().HasKey(VIDEO_PREFIX)) {
        TransitionToNextScene();
        return;
    }
    engine::VideoPlayer* player = videoPlayer.Get();
    if (!player) {
        engine::Log::Error("PlayVideoComponent: no video player; going on to " + sceneToLoad);
        OnEndReached();
        return;
    }
    // Connected before Play, so an end reported right away is not missed.
    endReached = player->EndReached.Connect([this](engine::VideoPlayer&) { OnEndReached(); });
    player->Play();
    SetOverlay(0.0f);
}

void PlayVideoComponent::OnDestroy() {
    // The tween's callbacks use this component, so none may run once it is gone.
    fade.Kill();
}

void PlayVideoComponent::OnEndReached() {
    // A skipped clip and a missing player come through here too, so both count as played at the
    // next start.
    GetRuntime().Prefs().SetInt(VIDEO_PREFIX, 1);
    TransitionToNextScene();
}

void PlayVideoComponent::Skip() {
    endReached.Reset();
    OnEndReached();
}

void PlayVideoComponent::OnPointerDown(const engine::PointerEvent&) {
    if (!skippable || transitioning) return;
    skipRoutine = StartRoutine(SkippableCounterRoutine());
    ShowSkipProgress(0.1f, true);
}

void PlayVideoComponent::OnPointerUp(const engine::PointerEvent&) {
    // Empty when no hold was started, or when the counter has finished or the transition has ended
    // it.
    if (skipRoutine.IsNull()) return;
    StopRoutine(skipRoutine);
    skipRoutine = {};
    ShowSkipProgress(0.0f, false);
}

engine::Routine PlayVideoComponent::SkippableCounterRoutine() {
    // Matches the fill OnPointerDown shows at once. The count therefore covers only the remaining
    // 0.9: with holdToSkipTime 2 the skip comes after about 1.8 seconds.
    float progress = 0.1f;
    co_await engine::NextFrame{};
    // A hold time of zero or less would break the division below; with 0.001 a frame of 0.016
    // seconds adds 16, so the first counted frame skips.
    const float holdSeconds = holdToSkipTime > 0.0f ? holdToSkipTime : 0.001f;
    while (true) {
        if (engine::UiImage* fill = skipFillImage.Get()) fill->SetFillAmount(progress);
        // Unscaled time keeps the hold equally long when the game's time is slowed or stopped.
        progress += GetRuntime().Time().UnscaledDeltaTime() / holdSeconds;
        if (progress >= 1.0f) {
            // Done by itself: the transition must not stop the routine it runs in.
            skipRoutine = {};
            Skip();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void PlayVideoComponent::TransitionToNextScene() {
    // The clip may end while a skip is held, or a skip follow the end: one transition.
    if (transitioning) return;
    transitioning = true;
    endReached.Reset();
    if (!skipRoutine.IsNull()) StopRoutine(skipRoutine);
    skipRoutine = {};
    ShowSkipProgress(0.0f, false);
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        LoadNextScene();
        return;
    }
    // Fades from the alpha the group has now: 0 after the clip was started, otherwise whatever the
    // scene gave it.
    fade = GetRuntime()
               .Tweens()
               .Fade([group] { return group->alpha; }, [this](float alpha) { SetOverlay(alpha); }, 1.0f, FADE_SECONDS)
               .SetTarget(&GetSceneObject())
               .OnComplete([this] { LoadNextScene(); });
}

void PlayVideoComponent::LoadNextScene() {
    // The pictures are covered now; their camera must not draw over the game.
    if (engine::VideoPlayer* player = videoPlayer.Get()) {
        player->Stop();
        player->GetSceneObject().SetActive(false);
    }
    // The game's new objects must not go with the intro scene when it is unloaded.
    nextScene = GetRuntime().Scenes().LoadSceneAsync(sceneToLoad, true);
    StartRoutine(WaitForGameToLoad());
}

engine::Routine PlayVideoComponent::WaitForGameToLoad() {
    // Polled once a frame. While the content has failed the game does not count as loaded, so the
    // loop goes on and the intro scene stays.
    while (!GameInitializer::IsGameLoaded()) {
        // Without its scene there is no start-up to find the broken content.
        if (nextScene && nextScene->IsDone() && !nextScene->Succeeded() && !ContentFailure::HasFailed())
            ContentFailure::Fail(GetRuntime(), "Scenes/" + sceneToLoad + ".json could not be loaded");
        co_await engine::NextFrame{};
    }
    // The intro scene goes with its overlay, as the game fades in beneath.
    if (engine::Scene* scene = GetSceneObject().GetScene())
        GetRuntime().Scenes().UnloadSceneAsync(scene->Name());
    else
        engine::SceneObject::Destroy(&GetSceneObject());
}

void PlayVideoComponent::SetOverlay(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

void PlayVideoComponent::ShowSkipProgress(float fill, bool shown) {
    if (engine::UiImage* image = skipFillImage.Get()) image->SetFillAmount(fill);
    if (engine::SceneObject* text = skipText.Get()) text->SetActive(shown);
}

}  // namespace canopy
