#pragma once
// The awards popup: a row per achievement of the library, in its order,
// each with its tier, progress and reward and a collect button once the
// tier is reached. The rows are made with the screen (before the saved
// world is linked) and again at every show, which gives every achievement
// its record in the world. On show the list scrolls near the first row
// ready to collect.
//
// Nodes: "Background" and "CloseButton" (both close), "Panel/Title",
// "Panel/List" (a ScrollView) with "Panel/List/Content/Achievement" (the
// row template, an AchievementItem). Each row is named after its
// achievement type's asset ("RockBreaker").

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "game/ui/screens/AbstractPopup.h"
#include "game/ui/screens/AchievementItem.h"

namespace engine {
class ScrollView;
}

namespace canopy {

class AchievementType;

class AchievementsScreen : public AbstractPopup<AchievementsScreen> {
public:
    using ItemContainer = Listwright::FastContainer<AchievementItem, const AchievementType*>;

    // The list's vertical position (1 top, 0 bottom) that brings the first
    // row ready to collect (index, -1 for none) of count rows into view:
    // near it, one row of context above where there is room. Kept within
    // 0..1, as the rows near either end would ask for more than the list has.
    static float ScrollPositionFor(int firstReady, int count);

    // The rows again for the library's list: listed types set up again,
    // new ones added, gone ones removed.
    void UpdateButtons();
    void ScrollToFirstCompletedAchievement();

    const std::vector<AchievementItem*>& Items() const;
    AchievementItem* ItemOf(const AchievementType* type) const;
    // The list's vertical position as it stands (1 also when it fits).
    float ScrollPosition() const;

    std::string GetScreenName() const override { return std::string(ToString(ScreenName::ACHIEVEMENTS)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnShow() override;
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    // The list's excess height over its view, in the view's units.
    float ScrollRange() const;
    void SetScrollPosition(float position);

    engine::Handle<engine::ScrollView> achievementItemsScrollRect;
    engine::Handle<AchievementItem> achievementItemTemplate;
    std::unique_ptr<ItemContainer> achievementButtonsContainer;
};

}  // namespace canopy
