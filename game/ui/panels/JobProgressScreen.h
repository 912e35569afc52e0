#pragma once
// The panel of a running job: the entity's name, the job's title and
// description while in progress, the pictures of its characters, the
// countdown (JobCountdownWidget), and the speed-up button with its cost
// tiles (hidden when finishing now costs nothing). Presses become signals
// for the job-progress state.
//
// Nodes below the screen, under "Panel/": Title, JobName, JobInfoBox with
// JobInfo, CloseButton, Countdown (a JobCountdownWidget), Characters with
// Character (the picture template, an ImageWidget), SpeedUpButton with
// Label and Costs/Tile (the cost tile template, an ImageTextWidget).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/widgets/ImageTextWidget.h"
#include "game/ui/widgets/ImageWidget.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class Job;
class JobCountdownWidget;
class JobEntityView;
class JobType;

class JobProgressScreen : public AbstractScreen<JobProgressScreen> {
public:
    using TileContainer = Listwright::FastContainer<ImageTextWidget, ImageTextWidget::Data>;

    Signal<> SpeedUpClickSignal;
    Signal<> BackClickSignal;

    void Setup(JobEntityView& view);
    void Refresh() override;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override;
    bool IsSpeedUpShown() const;
    float Fill() const;
    const std::vector<ImageTextWidget*>& CostTiles() const;
    const std::vector<ImageWidget*>& CharacterImages() const;
    JobCountdownWidget* Countdown() const { return countdownWidget.Get(); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void LateUpdate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void ShowCharacters(const JobType& type);
    void OnSpeedUpClicked() { SpeedUpClickSignal.Dispatch(); }
    void OnCloseButtonClicked() { BackClickSignal.Dispatch(); }

    engine::Handle<engine::SceneObject> screenTransform;
    engine::Handle<engine::Text> titleTextField;
    engine::Handle<engine::Text> jobNameTextField;
    engine::Handle<engine::Text> jobInfoTextField;
    engine::Handle<engine::SceneObject> jobInfoContainer;
    engine::Handle<JobCountdownWidget> countdownWidget;
    engine::Handle<engine::SceneObject> characterContainer;
    engine::Handle<ImageWidget> characterImageTemplate;
    engine::Handle<AnimatedButton> speedUpButton;
    engine::Handle<ImageTextWidget> speedUpCostTemplate;
    engine::Handle<AnimatedButton> closeButton;
    std::unique_ptr<TileContainer> costContainer;
    std::unique_ptr<ImageWidgetContainer> characterImagesContainer;
    engine::ConnectionGroup buttonClicks;
    engine::Handle<JobEntityView> jobEntityView;
    std::shared_ptr<Job> job;
};

}  // namespace canopy
