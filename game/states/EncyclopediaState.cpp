/*
 * Runs the encyclopedia screen and turns its button signals into actions. Activation shows the
 * screens, connects the handlers and stops camera dragging; deactivation undoes all three. Closing
 * and spotting leave through the state machine, while facts and rewards are handled without
 * leaving the state.
 */
#include "game/states/EncyclopediaState.h"

#include "game/creatures/AnimalType.h"
#include "game/goals/FactablesCollection.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/states/SpotAnimalState.h"
#include "game/ui/encyclopedia/EncyclopediaScreen.h"
#include "game/ui/encyclopedia/FactsScreen.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

namespace {

void SetDragging(bool on) {
    if (CameraView::Exists()) CameraView::Instance()->EnableDragging = on;
}

}  // namespace

// Pays first and refreshes the screen only after a successful payment, so a refused press changes
// nothing here. Without a camera the reward starts from the world origin.
bool EncyclopediaState::CollectReward(const FactablesCollection* collection) {
    if (!collection) return false;
    const engine::Vector3 origin = CameraView::Exists() ? CameraView::Instance()->LookAtPosition() : engine::Vector3(0.0f);
    // The collection keeps the saved flag, so a second press pays nothing.
    if (!collection->CollectReward(origin)) return false;
    if (EncyclopediaScreen* screen = EncyclopediaScreen::Existing()) screen->Refresh();
    return true;
}

// The cast gives null both for a null entry and for one that is not an AnimalType, so callers need
// a single null test.
const AnimalType* EncyclopediaState::SpotTarget(const IFactable* entry) { return dynamic_cast<const AnimalType*>(entry); }

void EncyclopediaState::OnActivate() {
    if (EncyclopediaScreen* screen = EncyclopediaScreen::Instance()) {
        screen->Show();
        screenSignals += screen->CloseSignal.Connect(this, &EncyclopediaState::OnClose);
        screenSignals += screen->FactsButtonClickedSignal.Connect(this, &EncyclopediaState::OnFactsClicked);
        screenSignals += screen->CollectRewardButtonClickedSignal.Connect(this, &EncyclopediaState::OnCollectClicked);
        // Parameter 0 is optional; without it the screen opens with no scrolling.
        if (Data.HasParameterAtIndex(0)) screen->ScrollTo(Data.Get<const AnimalType*>(0));
    }
    if (HardCurrencyScreen* currency = HardCurrencyScreen::Existing()) currency->Show();
    if (FactsScreen* facts = FactsScreen::Existing())
        screenSignals += facts->SpotClickedSignal.Connect(this, &EncyclopediaState::OnSpotClicked);
    SetDragging(false);
}

void EncyclopediaState::OnDeactivate() {
    // Disconnected before the screens are hidden, so a signal raised during hiding cannot call a
    // handler of a state that is already leaving.
    screenSignals.Reset();
    if (EncyclopediaScreen* screen = EncyclopediaScreen::Existing()) screen->Hide();
    if (HardCurrencyScreen* currency = HardCurrencyScreen::Existing()) currency->Hide();
    if (FactsScreen* facts = FactsScreen::Existing()) facts->Hide();
    SetDragging(true);
}

void EncyclopediaState::OnClose() {
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
}

void EncyclopediaState::OnFactsClicked(const IFactable* entry) {
    FactsScreen* facts = FactsScreen::Instance();
    if (!facts || !entry) return;
    facts->Setup(entry, true);
    facts->Show();
}

void EncyclopediaState::OnCollectClicked(const FactablesCollection* collection) { CollectReward(collection); }

// Does nothing unless the entry is an animal; the animal is passed on as the next state's
// parameter.
void EncyclopediaState::OnSpotClicked(const IFactable* entry) {
    const AnimalType* animal = SpotTarget(entry);
    AbstractFSM* machine = GetFSM();
    if (animal && machine) machine->GotoState<SpotAnimalState>(animal);
}

}  // namespace canopy
