/*
 * Turns a translated dialog script into lines and starts the dialog. Entries parses on first use:
 * the script is cut at "[" into pieces, and CreateZintScriptEntry splits a piece into speaker,
 * side, behaviour names and text. Trigger queues a dialog that has lines, and otherwise runs the
 * object's own behaviours and completes straight away.
 */
#include "game/dialogs/DialogComponent.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/dialogs/DialogState.h"
#include "game/services/Localization.h"
#include "game/world/CharacterType.h"

namespace canopy {

namespace {

// Cuts at every separator, keeping empty parts; nothing is trimmed.
std::vector<std::string> Cut(const std::string& text, char separator) {
    // Starting with one empty part means the result has at least one element, so callers may read
    // index 0 even for an empty text.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    // Lowering goes byte by byte, so multi-byte letters are not handled as letters.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// An empty piece counts as blank, which drops the part before a leading "[". A "//" has to be the
// very first characters of the piece, and it skips everything up to the next "[".
bool Skipped(const std::string& piece) {
    const bool blank = std::all_of(piece.begin(), piece.end(), [](unsigned char c) { return std::isspace(c); });
    return blank || piece.starts_with("//");
}

// The name has to be lowered by the caller, as only the type's side is lowered here. The first
// match wins.
const CharacterType* SpeakerNamed(const std::string& name) {
    for (const CharacterType* type : CharacterType::All())
        if (Lower(type->Name()) == name) return type;
    return nullptr;
}

std::string ErrorPrefix(const char* code, const std::string& name) { return "[" + std::string(code) + " '" + name + "']  "; }

}  // namespace

void DialogComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "dialogKey", dialogKey);
}

std::vector<IDialogEntry*> DialogComponent::Entries() {
    // The optional marks whether parsing has happened, so a dialog with no lines isn't parsed
    // again. The returned pointers belong to this cache and last as long as it does.
    if (!zintscriptEntries) {
        std::vector<DialogBehaviourComponent*> behaviours;
        GetSceneObject().GetComponentsInChildren(behaviours);
        // Without a key the dialog is a scripted action: its behaviours, no lines.
        const std::string text = dialogKey.empty() ? std::string() : Localization::GetTranslation(dialogKey);
        zintscriptEntries = CreateDialogEntries(text, behaviours);
    }
    // A new list each call, holding the kept lines.
    std::vector<IDialogEntry*> lines;
    lines.reserve(zintscriptEntries->size());
    for (const auto& line : *zintscriptEntries) lines.push_back(line.get());
    return lines;
}

void DialogComponent::Trigger() {
    if (!Entries().empty()) {
        DialogState::EnqueueDialog(this);
        return;
    }
    TriggerDialogBehaviours();
    OnDialogCompleted();
}

void DialogComponent::TriggerDialogBehaviours() {
    for (DialogBehaviourComponent* behaviour : GetSceneObject().GetComponents<DialogBehaviourComponent>()) behaviour->Trigger();
}

DialogComponent::Lines DialogComponent::CreateDialogEntries(const std::string& zintScriptString,
                                                            const std::vector<DialogBehaviourComponent*>& behaviours) {
    Lines lines;
    if (zintScriptString.empty()) return lines;
    for (const std::string& piece : Cut(zintScriptString, '['))
        if (!Skipped(piece)) lines.push_back(CreateZintScriptEntry(piece, behaviours));
    return lines;
}

// For example, "max:right,wave]Hi" gives the speaker name "max", the right side, the behaviours on
// objects named "wave" and the text "Hi". Since nothing is trimmed, ", wave" would look for "
// wave". Text after a second "]" is dropped.
std::shared_ptr<DialogEntryZintScript> DialogComponent::CreateZintScriptEntry(
    const std::string& piece, const std::vector<DialogBehaviourComponent*>& behaviours) {
    // A piece without "]" is all header: its text is empty.
    const std::vector<std::string> parts = Cut(piece, ']');
    std::string text = parts.size() > 1 ? parts[1] : std::string();
    const std::vector<std::string> tokens = Cut(parts[0], ',');

    std::vector<DialogBehaviourComponent*> attached;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const std::size_t before = attached.size();
        // Object names are compared with case, and one name can attach several behaviours.
        for (DialogBehaviourComponent* behaviour : behaviours)
            if (behaviour->GetSceneObject().Name() == tokens[i]) attached.push_back(behaviour);
        if (attached.size() == before) text = ErrorPrefix("ERROR404B", tokens[i]) + text;
    }

    const std::vector<std::string> speaker = Cut(tokens[0], ':');
    const std::string name = Lower(speaker[0]);
    // A missing side means left; a side other than "left" means right.
    const bool isLeft = speaker.size() < 2 || Lower(speaker[1]) == "left";
    const CharacterType* character = SpeakerNamed(name);
    // The name "-" marks a line that has no speaker on purpose, so it gets no error prefix.
    if (!character && name != "-") text = ErrorPrefix("ERROR404C", name) + text;
    return std::make_shared<DialogEntryZintScript>(text, character, isLeft, attached);
}

}  // namespace canopy
