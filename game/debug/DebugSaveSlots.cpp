#include "game/debug/DebugSaveSlots.h"

#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/services/Analytics.h"
#include "game/services/Localization.h"
#include "game/states/GameFSM.h"
#include "game/states/SettingsState.h"
#include "game/ui/screens/LabelScreen.h"

namespace canopy {

std::string DebugSaveSlots::KeyOf(int slot) { return "SaveSlot" + std::to_string(slot); }

void DebugSaveSlots::Save(int slot) {
    Serialization::Save();
    engine::Preferences& prefs = engine::Runtime::Current().Prefs();
    const std::string key = KeyOf(slot);
    prefs.SetString(key, prefs.GetString(Snapshot::SAVEFILE_PREFERENCES_KEY));
    ShowLabel(SAVED_LABEL + key, false);
}

bool DebugSaveSlots::IsEmpty(int slot) { return engine::Runtime::Current().Prefs().GetString(KeyOf(slot)).empty(); }

bool DebugSaveSlots::Load(int slot) {
    if (IsEmpty(slot)) {
        ShowLabel(Localization::GetTranslation(EMPTY_SLOT_TERM, "slot", KeyOf(slot)), true);
        return false;
    }
    // Read before the restart: the world going may write the save, never the slot.
    const std::string text = engine::Runtime::Current().Prefs().GetString(KeyOf(slot));
    if (GameFSM* machine = GameFSM::Instance()) machine->GotoState<SettingsState>();
    SettingsState::BlockSavingAndDispose();
    EventBus::ResetAllSignals();
    Analytics::Service().DispatchProgressionReset();
    engine::Runtime::Current().Prefs().SetString(Snapshot::SAVEFILE_PREFERENCES_KEY, text);
    SettingsState::RestartAtIntro();
    return true;
}

void DebugSaveSlots::ShowLabel(const std::string& text, bool negative) {
    if (LabelScreen* labels = LabelScreen::Existing()) labels->SpawnLabel(text, negative);
}

}  // namespace canopy
