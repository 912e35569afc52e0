#pragma once
// The job panel of a tapped entity, over the concrete panel type T (a job
// type could name a panel of its own; every one uses GenericJobStartScreen):
// the entity's name, the job's title and description, its duration (a
// clock, or the character who works) with a row per extra character, the
// cost tiles (owned over needed, red while short; "free" when the job
// costs nothing and takes no character), the reward tiles ("?" for the
// random ones) and the start and close buttons. While shown it redraws the
// tiles on every inventory change. It only shows the model and turns
// presses into signals; the job-start state does the rest.
//
// Nodes below the screen, under "Panel/": Title, JobName, JobInfo,
// CloseButton, StartButton (with Label); Body/Duration with Tile/Clock,
// Tile/Character, Tile/Time and Characters/Row (the row template);
// Body/Costs with Header, Tiles/Tile (the cost tile template) and NoCost;
// Body/Rewards with Header and Tiles/Tile (optional: no tile, no rewards).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "game/ui/panels/GenericJobStartScreenCharacterItem.h"
#include "game/ui/panels/IJobStartScreen.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/widgets/ImageTextWidget.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class AnimatedButton;

template <class T> class AbstractJobStartScreen : public AbstractScreen<T>, public IJobStartScreen {
public:
    using TileContainer = Listwright::FastContainer<ImageTextWidget, ImageTextWidget::Data>;
    using CharacterContainer = Listwright::FastContainer<GenericJobStartScreenCharacterItem, GenericJobStartScreenCharacterItem::Info>;

    // authored
    std::string soundpathShowScreen = "event:/UI/ui_popup";
    float startCostWithRewardMinWidth = 180.0f;
    float startCostWithoutRewardMinWidth = 370.0f;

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
    // The reward tiles of a job type: its items, then its random items
    // ("?"), then its experience when above 0.
    static std::vector<ImageTextWidget::Data> RewardData(const JobType& jobType);
    const std::vector<ImageTextWidget*>& CostTiles() const;
    const std::vector<ImageTextWidget*>& RewardTiles() const;
    const std::vector<GenericJobStartScreenCharacterItem*>& CharacterRows() const;
    float CostMinWidth() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void LateUpdate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void ShowJob(const JobType& type);
    void ShowDuration(const JobType& type);
    void OnInventoryChanged() { Refresh(); }
    void OnStartButtonClicked() { startClickSignal.Dispatch(jobType); }
    void OnCloseButtonClicked() { backClickSignal.Dispatch(); }

    Signal<const JobType*> startClickSignal;
    Signal<> backClickSignal;
    engine::Handle<engine::SceneObject> screenTransform;
    engine::Handle<AnimatedButton> closeButton;
    engine::Handle<AnimatedButton> startButton;
    engine::Handle<engine::Text> titleTextField;
    engine::Handle<engine::Text> jobNameTextField;
    engine::Handle<engine::Text> jobInfoTextField;
    engine::Handle<engine::SceneObject> durationCostContainer;
    engine::Handle<engine::SceneObject> clockCostVisual;
    engine::Handle<engine::SceneObject> characterCostVisual;
    engine::Handle<engine::UiImage> characterImage;
    engine::Handle<engine::Text> durationTextField;
    engine::Handle<GenericJobStartScreenCharacterItem> additionalCharacterTemplate;
    engine::Handle<ImageTextWidget> startCostTemplate;
    engine::Handle<engine::SceneObject> noCostPlaceholder;
    engine::Handle<engine::RectTransform> startCostLayoutElement;
    engine::Handle<engine::SceneObject> rewardsContainer;
    engine::Handle<ImageTextWidget> rewardTemplate;
    std::unique_ptr<CharacterContainer> additionalCharacterContainer;
    std::unique_ptr<TileContainer> costContainer;
    std::unique_ptr<TileContainer> rewardContainer;
    engine::ConnectionGroup buttonClicks;
    engine::ScopedConnection inventoryChanges;
    JobEntity* jobable = nullptr;
    const JobType* jobType = nullptr;
    // Where the panel stands: the entity's job target when it was set up.
    engine::Vector3 worldPosition{0.0f};
};

}  // namespace canopy
