/*
 * Keeps one row per library achievement and opens the list near the first reward that can be
 * collected. Awake binds the nodes, builds the row container around the template and fills it;
 * OnShow fills it again before choosing the scroll position, because the rows decide that
 * position. Positions run from 1 at the top to 0 at the bottom, and ScrollRange turns them into a
 * content offset.
 */
#include "game/ui/screens/AchievementsScreen.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/goals/Achievement.h"
#include "game/goals/AchievementLibrary.h"
#include "game/goals/AchievementType.h"
#include "game/services/Localization.h"

namespace canopy {

// The position is 1 - x / (count - 1). With 11 rows, row 5 gives 0.5; row 1 steps back to x = 0
// and gives 1; row 9, one of the last two, steps on to x = 10 and gives 0. Row 0 gives x = -1, so
// 1.1, which the clamp brings to 1.
float AchievementsScreen::ScrollPositionFor(int firstReady, int count) {
    if (count < 2) return 1.0f;
    const int k = firstReady;
    int x = 0;
    if (k >= 0) x = k >= count - 2 ? k + 1 : (k <= 1 ? k - 1 : k);
    const float position = 1.0f - static_cast<float>(x) / static_cast<float>(count - 1);
    return std::clamp(position, 0.0f, 1.0f);
}

void AchievementsScreen::BindNodes(engine::UiBinder& bind) {
    AbstractPopup<AchievementsScreen>::BindNodes(bind);
    achievementItemsScrollRect = bind.Get<engine::ScrollView>("Panel/List");
    achievementItemTemplate = bind.Get<AchievementItem>("Panel/List/Content/Achievement");
    if (engine::Text* title = bind.Get<engine::Text>("Panel/Title"))
        title->SetText(Localization::GetTranslation("UI/Screen/Achievements/Title"));
}

void AchievementsScreen::Awake() {
    AbstractPopup<AchievementsScreen>::Awake();
    if (AchievementItem* row = achievementItemTemplate.Get()) {
        achievementButtonsContainer = std::make_unique<ItemContainer>(row);
        // Set before UpdateButtons below, or the first rows would be added without their names.
        achievementButtonsContainer->ItemAddedCallback = [](AchievementItem* item) {
            // Named after its achievement, so a script can press its button.
            if (item->Data) item->GetSceneObject().SetName(item->Data->Name());
        };
    }
    UpdateButtons();
}

void AchievementsScreen::OnShow() {
    GetSceneObject().SetActive(true);
    UpdateButtons();
    ScrollToFirstCompletedAchievement();
}

void AchievementsScreen::UpdateButtons() {
    const AchievementLibrary* library = AchievementLibrary::Instance();
    // There is no container when the template node was not found; the list then stays empty.
    if (!library || !achievementButtonsContainer) return;
    achievementButtonsContainer->UpdateContainer(library->List, false);
}

void AchievementsScreen::ScrollToFirstCompletedAchievement() {
    const std::vector<AchievementItem*>& rows = Items();
    const auto ready = std::find_if(rows.begin(), rows.end(), [](const AchievementItem* row) {
        return row->Record() && row->Record()->IsReadyForCollection();
    });
    const int index = ready == rows.end() ? -1 : static_cast<int>(ready - rows.begin());
    SetScrollPosition(ScrollPositionFor(index, static_cast<int>(rows.size())));
}

float AchievementsScreen::ScrollRange() const {
    const engine::ScrollView* scroll = achievementItemsScrollRect.Get();
    const engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    const engine::RectTransform* view = scroll ? scroll->Viewport() : nullptr;
    if (!content || !view) return 0.0f;
    // Rows may have just been added, so the sizes are read only after a forced layout; older sizes
    // would give the wrong range.
    const_cast<engine::ScrollView*>(scroll)->GetRuntime().Ui().LayoutNow();
    return std::max(0.0f, content->Size().y - view->Size().y);
}

// With content 1000 high in a view of 400 the range is 600, so position 0.25 moves the content up
// by 450.
void AchievementsScreen::SetScrollPosition(float position) {
    engine::ScrollView* scroll = achievementItemsScrollRect.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    // The content hangs from the view's top: moving it up shows what is below.
    if (content) content->anchoredPosition.y = (1.0f - position) * ScrollRange();
}

float AchievementsScreen::ScrollPosition() const {
    const engine::ScrollView* scroll = achievementItemsScrollRect.Get();
    const engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    const float range = ScrollRange();
    // A list that fits has a range of 0, which must not reach the division below.
    if (!content || range <= 0.0f) return 1.0f;
    return 1.0f - content->anchoredPosition.y / range;
}

const std::vector<AchievementItem*>& AchievementsScreen::Items() const {
    // Gives the returned reference something to point at while there is no container.
    static const std::vector<AchievementItem*> none;
    return achievementButtonsContainer ? achievementButtonsContainer->Items() : none;
}

AchievementItem* AchievementsScreen::ItemOf(const AchievementType* type) const {
    for (AchievementItem* row : Items())
        if (row->Data == type) return row;
    return nullptr;
}

}  // namespace canopy
