/*
 * Draws one achievement row from its world record and turns collect clicks into payouts. OnSetup
 * binds the parts, finds or creates the record and calls UpdateVisuals, which picks between a tier
 * view and a completed view. Collecting pays through the record and then redraws, so the row holds
 * no progress of its own. Nodes are held by handles and checked before use, so a row that lacks
 * one still draws the rest.
 */
#include "game/ui/screens/AchievementItem.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/goals/Achievement.h"
#include "game/goals/AchievementType.h"
#include "game/services/Localization.h"
#include "game/ui/quests/QuestCardParts.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {

using QuestCardParts::Part;

namespace {

void SetText(const engine::Handle<engine::Text>& handle, const std::string& text) {
    if (engine::Text* field = handle.Get()) field->SetText(text);
}

void SetShown(engine::Component* part, bool on) {
    if (part) part->GetSceneObject().SetActive(on);
}

// The world's record of the type, made when it has none yet.
Achievement* RecordOf(const AchievementType* type) {
    const auto& world = World::Instance();
    if (!world || !type) return nullptr;
    if (Achievement* found = world->GetAchievement(type)) return found;
    // The world owns the record through a shared pointer; the row keeps only the raw pointer,
    // which stays good when the vector grows but not once the record is released.
    world->Achievements.push_back(std::make_shared<Achievement>(type));
    return world->Achievements.back().get();
}

}  // namespace

void AchievementItem::Bind() {
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    titleTextField = Part<engine::Text>(root, "Title");
    tierBadge = root.FindByPath("Tier");
    tierTextField = Part<engine::Text>(root, "Tier/Text");
    descriptionTextField = Part<engine::Text>(root, "Description");
    completedTextField = Part<engine::Text>(root, "Completed");
    progressTextField = Part<engine::Text>(root, "Progress/Text");
    progressSlider = Part<engine::Slider>(root, "Progress");
    rewardParent = root.FindByPath("Reward");
    rewardIcon = Part<engine::UiImage>(root, "Reward/Icon");
    rewardAmountTextField = Part<engine::Text>(root, "Reward/Amount");
    collectButton = Part<AnimatedButton>(root, "CollectButton");
    lockedCollectButton = Part<AnimatedButton>(root, "LockedButton");
    if (engine::Slider* slider = progressSlider.Get()) {
        // Set here: a path authored in the row would not follow its copies.
        slider->fillRect = Part<engine::RectTransform>(root, "Progress/Fill");
        if (const auto* rect = slider->GetComponent<engine::RectTransform>()) {
            barWidth = rect->sizeDelta.x;
            // The bar's left edge relative to its anchor: position -50, width 200 and pivot 0.5
            // give -50 - 100 = -150.
            barLeft = rect->anchoredPosition.x - rect->pivot.x * barWidth;
        }
    }
    // Bound once for the row's life, however often it is set up again.
    if (AnimatedButton* button = collectButton.Get())
        buttonClicks += button->OnClick.Connect(this, &AchievementItem::OnCollectRewardButtonClicked);
    if (AnimatedButton* button = lockedCollectButton.Get())
        buttonClicks += button->OnClick.Connect(this, &AchievementItem::OnLockedCollectButtonClicked);
    QuestCardParts::Caption(root, "CollectButton/Label", "UI/Screen/Achievements/Collect");
    QuestCardParts::Caption(root, "LockedButton/Label", "UI/Screen/Achievements/Collect");
}

void AchievementItem::OnSetup(const AchievementType* const& type) {
    // Must come first: the title and the visuals are written through the handles that Bind fills.
    Bind();
    achievement = RecordOf(type);
    if (achievement) SetText(titleTextField, achievement->Title());
    UpdateVisuals();
}

void AchievementItem::UpdateVisuals() {
    // Without a world or a type there is no record, and the row keeps whatever it last showed.
    if (!achievement) return;
    const auto tier = achievement->GetProgressRewardWithAdditionalAsTotalProgress();
    // No tier, or a goal of -1, leads to the completed view; any other value is the total progress
    // the tier asks for, not the part still missing.
    if (!tier || tier->AdditionalProgressNeeded == -1) {
        ShowCompleted();
        return;
    }
    ShowTier(tier->AdditionalProgressNeeded);
}

void AchievementItem::ShowCompleted() {
    if (engine::SceneObject* reward = rewardParent.Get()) reward->SetActive(false);
    SetBarWidened(true);
    if (engine::Slider* slider = progressSlider.Get()) {
        // An earlier tier's goal may still be in maxValue, so both are set: 1 of 1 draws a full
        // bar.
        slider->maxValue = 1.0f;
        slider->SetValue(1.0f);
    }
    SetText(progressTextField, achievement->CompletedProgressText());
    SetShown(descriptionTextField.Get(), false);
    if (engine::SceneObject* badge = tierBadge.Get()) badge->SetActive(false);
    SetShown(completedTextField.Get(), true);
    SetText(completedTextField, Localization::GetTranslation("UI/Screen/Achievements/Completed", "name", achievement->Title()));
}

void AchievementItem::ShowTier(int goal) {
    const int progress = achievement->Progression;
    if (engine::SceneObject* reward = rewardParent.Get()) reward->SetActive(true);
    SetBarWidened(false);
    SetShown(descriptionTextField.Get(), true);
    if (engine::SceneObject* badge = tierBadge.Get()) badge->SetActive(true);
    SetShown(completedTextField.Get(), false);
    SetText(descriptionTextField, achievement->Description());
    // TimesCompleted counts finished tiers, so 0 reads as tier 1.
    SetText(tierTextField, Localization::GetTranslation("UI/Screen/Achievements/Tier", "tier", achievement->TimesCompleted + 1));
    if (engine::Slider* slider = progressSlider.Get()) {
        slider->maxValue = static_cast<float>(goal);
        slider->SetValue(static_cast<float>(progress));
    }
    SetText(progressTextField, std::to_string(progress) + " / " + std::to_string(goal));
    const ItemReward* reward = achievement->Reward();
    const ItemType* item = reward ? reward->itemType : nullptr;
    ItemIconStyle::Apply(rewardIcon.Get(), item ? item->Sprite : std::string());
    SetText(rewardAmountTextField, std::to_string(reward ? reward->amount : 0) + "x");
    // Reaching the goal exactly is enough: 50 of 50 shows the collect button, 49 of 50 the locked
    // one.
    const bool reached = progress >= goal;
    SetShown(lockedCollectButton.Get(), !reached);
    SetShown(collectButton.Get(), reached);
}

// Works from the stored pose, so repeated calls do not add up. With a left edge of -150 the
// widened width is 300; at pivot 0.5 the position becomes -150 + 150 = 0 and the right edge lands
// at 150. The mirroring needs a left edge below zero.
void AchievementItem::SetBarWidened(bool widened) {
    engine::Slider* slider = progressSlider.Get();
    auto* rect = slider ? slider->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Widened, the right edge mirrors the left one: the bar spans the row.
    const float width = widened ? -2.0f * barLeft : barWidth;
    rect->sizeDelta.x = width;
    rect->anchoredPosition.x = barLeft + rect->pivot.x * width;
}

bool AchievementItem::CanCollect() const {
    const AnimatedButton* button = collectButton.Get();
    // Reads the button's own flag, so the answer does not depend on the popup being visible,
    // unlike TextOf, which needs the whole parent chain active.
    return button && button->GetSceneObject().ActiveSelf();
}

std::string AchievementItem::TextOf(const char* node) const {
    const engine::Text* text = Part<engine::Text>(const_cast<AchievementItem*>(this)->GetSceneObject(), node);
    return text && text->GetSceneObject().ActiveInHierarchy() ? text->GetText() : std::string();
}

void AchievementItem::OnCollectRewardButtonClicked() {
    if (!achievement) return;
    // ShowCompleted does not touch the buttons, so this is what removes the collect button after
    // the last tier; ShowTier turns it on again if the next goal is already met.
    SetShown(collectButton.Get(), false);
    const engine::Vector3 at = CameraView::Exists() ? CameraView::Instance()->LookAtPosition() : engine::Vector3(0.0f);
    achievement->CollectReward(at);
    UpdateVisuals();
}

void AchievementItem::OnLockedCollectButtonClicked() {
    AlertScreen* alert = AlertScreen::Instance();
    if (!alert) return;
    // Both actions are null, so the alert's buttons just close it.
    alert->Show(ScreenCategory::NONE, ScreenName::NONE,
                Localization::GetTranslation("UI/Screen/Alert/AchievementLocked/Title"),
                Localization::GetTranslation("UI/Screen/Alert/AchievementLocked/Description"),
                Localization::GetTranslation("UI/Screen/Alert/AchievementLocked/Button"), nullptr, nullptr);
}

}  // namespace canopy
