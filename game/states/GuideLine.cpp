#include "game/states/GuideLine.h"

#include "engine/core/Log.h"
#include "game/core/AssetReferences.h"
#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogEntry.h"
#include "game/dialogs/DialogState.h"

namespace canopy {

void GuideLine::Say(const std::string& text, std::function<void()> onRead) {
    const AssetReferences* references = AssetReferences::Instance();
    const CharacterType* guide = references ? references->CocoCharacterType : nullptr;
    // The dialog is kept past the call: the screen reads it until the callback.
    current = std::make_shared<Dialog>(std::vector<std::shared_ptr<IDialogEntry>>{std::make_shared<DialogEntry>(text, guide)});
    // The dialog state's way to the dialog screen, unless a test puts its own.
    const auto& show = Show ? Show : DialogState::ShowDialog;
    if (show) {
        show(current.get(), [onRead = std::move(onRead)](IDialog*) {
            if (onRead) onRead();
        });
        return;
    }
    engine::Log::Info("Guide: " + text);
    if (onRead) onRead();
}

void GuideLine::Hide() {
    if (DialogState::HideDialog) DialogState::HideDialog();
}

}  // namespace canopy
