#pragma once
// The job panel of a tapped entity: the entity's name, the job's title and
// description, its duration (a clock, or the character who works), the
// extra characters, the cost (owned over needed, red while short), the
// rewards and the start and close buttons. It only shows the model and
// turns presses into signals; the job-start state does the rest.
//
// Nodes below the screen: Panel, Panel/Title, Panel/JobName, Panel/JobInfo,
// Panel/Duration, Panel/Characters, Panel/Costs, Panel/NoCost,
// Panel/Rewards, Panel/StartButton, Panel/CloseButton.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ConnectionGroup.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/economy/ItemReward.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/panels/IJobStartScreen.h"

namespace engine {
class SceneObject;
class Text;
}

namespace canopy {

class AnimatedButton;

class JobStartScreen : public AbstractScreen<JobStartScreen>, public IJobStartScreen {
public:
    Signal<const JobType*>& StartClickSignal() override { return startClickSignal; }
    Signal<>& BackClickSignal() override { return backClickSignal; }
    void Setup(JobEntity& jobEntity) override;
    void Setup(JobEntity& jobEntity, const JobType* forcedJobType) override;
    void Show() override { AbstractScreen<>::Show(); }
    void Hide() override { AbstractScreen<>::Hide(); }
    void Refresh() override;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override;

    const JobType* ShownJobType() const { return jobType; }
    // One line per cost: "title owned/needed", and whether all are held.
    static std::string CostLines(const std::vector<ItemReward>& costs);
    // One line per reward: items, the single random ones as "?", experience.
    static std::string RewardLines(const JobType& jobType);

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void LateUpdate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void ShowJob(const JobType& type);
    void OnInventoryChanged() { Refresh(); }
    void OnStartButtonClicked() { startClickSignal.Dispatch(jobType); }
    void OnCloseButtonClicked() { backClickSignal.Dispatch(); }

    Signal<const JobType*> startClickSignal;
    Signal<> backClickSignal;
    engine::Handle<engine::SceneObject> panel;
    engine::Handle<engine::Text> titleTextField;
    engine::Handle<engine::Text> jobNameTextField;
    engine::Handle<engine::Text> jobInfoTextField;
    engine::Handle<engine::Text> durationTextField;
    engine::Handle<engine::Text> charactersTextField;
    engine::Handle<engine::Text> costTextField;
    engine::Handle<engine::SceneObject> noCostPlaceholder;
    engine::Handle<engine::Text> rewardTextField;
    engine::Handle<AnimatedButton> startButton;
    engine::Handle<AnimatedButton> closeButton;
    engine::ConnectionGroup buttonClicks;
    engine::ScopedConnection inventoryChanges;
    JobEntity* jobable = nullptr;
    const JobType* jobType = nullptr;
    // Where the panel stands: the entity's job target when it was set up.
    engine::Vector3 worldPosition{0.0f};
};

}  // namespace canopy
