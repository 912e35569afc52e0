/*
 * Fills the popup's parts, turns a click on either overlay button into ContinueClickedSignal, and
 * times the reveal of the card. Setup fills the card but shows nothing, so a caller pairs it with
 * Show. OnShow starts the delay and OnHide cancels it, with showCard as the handle they share.
 */
#include "game/ui/quests/QuestUnlockedScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "game/core/RoutineHost.h"
#include "game/goals/Quest.h"
#include "game/services/Localization.h"
#include "game/ui/quests/QuestScreenItem.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace canopy {

void QuestUnlockedScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "questItemShowDelay", questItemShowDelay);
}

void QuestUnlockedScreen::BindNodes(engine::UiBinder& bind) {
    questItem = bind.Get<QuestScreenItem>("Card");
    overlayButtons[0] = bind.Get<AnimatedButton>("Background");
    overlayButtons[1] = bind.Get<AnimatedButton>("ContinueButton");
    if (engine::Text* title = bind.Get<engine::Text>("Title")) title->SetText(Localization::GetTranslation("UI/Screen/NewQuest/Title"));
    if (engine::Text* hint = bind.Get<engine::Text>("ContinueButton/Label"))
        hint->SetText(Localization::GetTranslation("UI/Screen/NewQuest/Continue"));
}

void QuestUnlockedScreen::Awake() {
    // Runs first because it calls BindNodes, which fills overlayButtons; it also hides the screen,
    // so OnHide runs once before any show.
    AbstractScreen<QuestUnlockedScreen>::Awake();
    for (const auto& handle : overlayButtons)
        if (AnimatedButton* button = handle.Get()) buttonClicks += button->OnClick.Connect([this] { ContinueClickedSignal.Dispatch(); });
}

void QuestUnlockedScreen::OnDestroy() {
    AbstractScreen<QuestUnlockedScreen>::OnDestroy();
    buttonClicks.Reset();
}

void QuestUnlockedScreen::Setup(Quest* quest) {
    if (QuestScreenItem* card = questItem.Get(); card && quest) card->Setup(quest->QuestType);
}

void QuestUnlockedScreen::OnShow() {
    GetSceneObject().SetActive(true);
    QuestScreenItem* card = questItem.Get();
    if (!card) return;
    // Hiding the popup leaves the card's own active flag on, so it is turned off here before the
    // delay starts.
    card->GetSceneObject().SetActive(false);
    RoutineHost::Stop(showCard);
    // The routine holds a handle, which reads as null if the card is destroyed during the delay,
    // where a raw pointer would dangle.
    engine::Handle<QuestScreenItem> handle(card);
    showCard = RoutineHost::Delay(questItemShowDelay, [handle] {
        if (QuestScreenItem* shown = handle.Get()) shown->GetSceneObject().SetActive(true);
    }, true);
}

void QuestUnlockedScreen::OnHide() {
    RoutineHost::Stop(showCard);
    showCard = {};
    GetSceneObject().SetActive(false);
}

}  // namespace canopy
