#pragma once
// A dialog authored in a scene: its lines are the dialog script held as the
// translation of dialogKey, parsed once on first use; the behaviours the
// script names are components on this object or its active descendants.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "game/dialogs/DialogEntryZintScript.h"
#include "game/dialogs/IDialog.h"

namespace canopy {

class DialogComponent : public engine::Component, public IDialog {
public:
    using Lines = std::vector<std::shared_ptr<DialogEntryZintScript>>;

    std::string dialogKey;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    std::vector<IDialogEntry*> Entries() override;
    // Queues the dialog; one without lines runs its own behaviours and is
    // completed at once.
    void Trigger() override;
    void OnDialogCompleted() override {}
    // The behaviours on this object only, run when the dialog starts.
    void TriggerDialogBehaviours();

    static Lines CreateDialogEntries(const std::string& zintScriptString,
                                     const std::vector<DialogBehaviourComponent*>& behaviours);
    // One script piece: the text between a "[" and the next.
    static std::shared_ptr<DialogEntryZintScript> CreateZintScriptEntry(
        const std::string& piece, const std::vector<DialogBehaviourComponent*>& behaviours);

private:
    std::optional<Lines> zintscriptEntries;
};

}  // namespace canopy
