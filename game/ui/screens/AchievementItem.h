#pragma once
// One row of the achievements list: the achievement's title, tier and
// description, its progress towards the tier's goal, the tier's reward and
// the collect button (a locked one while the goal is not reached, which
// explains itself in an alert). Setting a row up gives its type a record in
// the world when it has none yet, so every achievement counts from the first
// start. Once the ladder is used up the bar takes the reward's place.
//
// Nodes: Title, Tier with Tier/Text, Description, Completed, Progress (a Slider) with
// Progress/Fill and Progress/Text, Reward with Reward/Icon and Reward/Amount, CollectButton
// and LockedButton (AnimatedButtons, each with a Label).

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
class RectTransform;
class UiImage;
}  // namespace engine

namespace canopy {

class Achievement;
class AchievementType;
class AnimatedButton;

class AchievementItem : public Listwright::ContainerItem<const AchievementType*> {
public:
    void OnSetup(const AchievementType* const& type) override;
    void OnDispose() override {}

    void UpdateVisuals();
    // Pays the reached tier and shows the next one.
    void OnCollectRewardButtonClicked();
    void OnLockedCollectButtonClicked();

    Achievement* Record() const { return achievement; }
    bool CanCollect() const;
    // A shown text of the row by its node path ("Title", "Tier/Text"...); empty when hidden.
    std::string TextOf(const char* node) const;

protected:
    void OnDestroy() override { buttonClicks.Reset(); }

private:
    void Bind();
    void ShowCompleted();
    void ShowTier(int goal);
    void SetBarWidened(bool widened);

    bool bound = false;
    Achievement* achievement = nullptr;
    engine::Handle<engine::Text> titleTextField;
    engine::Handle<engine::SceneObject> tierBadge;
    engine::Handle<engine::Text> tierTextField;
    engine::Handle<engine::Text> descriptionTextField;
    engine::Handle<engine::Text> completedTextField;
    engine::Handle<engine::Text> progressTextField;
    engine::Handle<engine::Slider> progressSlider;
    engine::Handle<engine::SceneObject> rewardParent;
    engine::Handle<engine::UiImage> rewardIcon;
    engine::Handle<engine::Text> rewardAmountTextField;
    engine::Handle<AnimatedButton> collectButton;
    engine::Handle<AnimatedButton> lockedCollectButton;
    // The bar's authored pose, so a widened bar can be told from it.
    float barLeft = 0.0f;
    float barWidth = 0.0f;
    engine::ConnectionGroup buttonClicks;
};

}  // namespace canopy
