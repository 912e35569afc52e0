#pragma once
// The panel of a running job: the entity's name, the job's title and
// description while in progress, its characters, the countdown with its
// bar, and the speed-up button with its price (hidden when finishing now
// costs nothing). Presses become signals for the job-progress state.
//
// Nodes below the screen: Panel, Panel/Title, Panel/JobName, Panel/JobInfo,
// Panel/Characters, Panel/Countdown, Panel/CountdownBar/Fill,
// Panel/SpeedUpButton, Panel/SpeedUpButton/Price, Panel/CloseButton.

#include <memory>
#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}

namespace canopy {

class AnimatedButton;
class Job;
class JobEntityView;

class JobProgressScreen : public AbstractScreen<JobProgressScreen> {
public:
    Signal<> SpeedUpClickSignal;
    Signal<> BackClickSignal;

    void Setup(JobEntityView& view);
    void Refresh() override;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override;
    bool IsSpeedUpShown() const;
    float Fill() const;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateCountdown();
    void OnSpeedUpClicked() { SpeedUpClickSignal.Dispatch(); }
    void OnCloseButtonClicked() { BackClickSignal.Dispatch(); }

    engine::Handle<engine::SceneObject> panel;
    engine::Handle<engine::Text> titleTextField;
    engine::Handle<engine::Text> jobNameTextField;
    engine::Handle<engine::Text> jobInfoTextField;
    engine::Handle<engine::Text> charactersTextField;
    engine::Handle<engine::Text> countdownTextField;
    engine::Handle<engine::UiImage> countdownFill;
    engine::Handle<AnimatedButton> speedUpButton;
    engine::Handle<engine::Text> priceTextField;
    engine::Handle<AnimatedButton> closeButton;
    engine::ConnectionGroup buttonClicks;
    engine::Handle<JobEntityView> jobEntityView;
    std::shared_ptr<Job> job;
};

}  // namespace canopy
