/*
 * Plays one line of dialog at a time. ShowDialogEntry stops the line before it, fills in the
 * speaker, pops the box in and starts a routine that writes the typewriter's markup into the text
 * field frame by frame. The line ends when that routine runs out or when CompleteDialogEntry cuts
 * it short; both paths drop the typewriter, clear currentText and dispatch the signal last. Setup
 * has to come first, since the other methods work through the handles it binds.
 */
#include "game/dialogs/DialogBubble.h"

#include <utility>

#include "engine/render/Color.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiImage.h"
#include "game/dialogs/IDialogEntry.h"
#include "game/services/AudioMiddleware.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/CharacterType.h"

namespace canopy {

namespace {

// About 0.667, so the box grows by half to reach full size.
constexpr float POP_SCALE = 1.0f / 1.5f;
constexpr float POP_DEGREES = 2.0f;
constexpr float POP_ALPHA = 0.75f;

}  // namespace

void DialogBubble::Setup(float defaultWait, const std::vector<DialogCharacterGroup>& groups,
                         const engine::Vector4& standardBackground) {
    defaultCharacterWaitDuration = defaultWait;
    characterGroups = groups;
    standardBackgroundColor = standardBackground;
    engine::UiBinder bind(GetSceneObject());
    characterBackgroundImage = bind.Get<engine::UiImage>("Portrait");
    characterImage = bind.Get<engine::UiImage>("Portrait/Icon");
    nameTextField = bind.Get<engine::Text>("Name");
    textFieldRect = bind.Node("Box");
    textFieldCanvasGroup = bind.Get<engine::CanvasGroup>("Box");
    textField = bind.Get<engine::Text>("Box/Text");
}

void DialogBubble::ShowDialogEntry(const IDialogEntry& entry) {
    GetSceneObject().SetActive(true);
    // The old routine has to stop before the text changes, or it could go on writing the previous
    // line into the field.
    StopRoutine(typeWriterEffectRoutine);
    typewriter.reset();
    ShowSpeaker(entry);
    currentText = entry.Text();
    SetText("");
    // The bubble itself was just switched on, so an inactive result means a parent is off; the
    // line is then completed at once instead of being typed.
    if (!GetSceneObject().ActiveInHierarchy()) {
        CompleteDialogEntry();
        return;
    }
    PopIn();
    typewriter = std::make_unique<DialogTypewriter>(currentText, defaultCharacterWaitDuration, characterGroups);
    typeWriterEffectRoutine = StartRoutine(TypeWriterEffectRoutine());
}

void DialogBubble::ShowSpeaker(const IDialogEntry& entry) {
    const CharacterType* speaker = entry.Character();
    // A line without a speaker leaves the previous name and portrait in place and plays no sound.
    if (!speaker) return;
    ItemIconStyle::Apply(characterImage.Get(), speaker->Icon);
    if (engine::UiImage* background = characterBackgroundImage.Get()) {
        // A colour that gives no value or has zero alpha falls back to the standard background.
        const auto own = engine::Color::FromHex(speaker->IconBackgroundColor);
        background->color = own && own->a != 0.0f ? *own : standardBackgroundColor;
    }
    if (engine::Text* name = nameTextField.Get()) name->SetText(speaker->LocalizedTitle());
    AudioMiddleware::PlayOneShot(speaker->SoundpathDialog, engine::Vector3(0.0f));
}

// The box starts small, tilted and faded, and springs into place.
void DialogBubble::PopIn() {
    engine::SceneObject* box = textFieldRect.Get();
    engine::CanvasGroup* group = textFieldCanvasGroup.Get();
    if (group) group->alpha = POP_ALPHA;
    if (!box) return;
    engine::TweenManager& tweens = GetRuntime().Tweens();
    // Tweens left from an earlier pop would fight over the values set below.
    tweens.KillTweensOf(*box);
    box->localScale = engine::Vector3(POP_SCALE);
    box->localRotation = glm::angleAxis(glm::radians(POP_DEGREES), engine::Vector3(0.0f, 0.0f, 1.0f));
    tweens.Scale(box, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    tweens.RotateLocal(box, engine::IdentityRotation(), 0.3f);
    if (group) {
        engine::Handle<engine::CanvasGroup> fade(group);
        // The fade holds a handle because the group may be gone while the tween runs. It is tied
        // to the box so that the next pop's KillTweensOf stops it too.
        tweens.Fade([fade] { return fade.Get() ? fade.Get()->alpha : 1.0f; },
                    [fade](float value) {
                        if (engine::CanvasGroup* g = fade.Get()) g->alpha = value;
                    },
                    1.0f, 0.25f)
            .SetTarget(box);
    }
}

engine::Routine DialogBubble::TypeWriterEffectRoutine() {
    // The first step gets zero elapsed time; later steps get the frame's delta.
    float delta = 0.0f;
    while (typewriter && typewriter->Step(delta)) {
        SetText(typewriter->Markup(TRANSPARENT_COLOR_RICHTEXT_PREFIX, COLOR_RICHTEXT_SUFFIX));
        co_await engine::NextFrame{};
        delta = GetRuntime().Time().DeltaTime();
    }
    typewriter.reset();
    currentText.clear();
    DialogEntryCompletedSignal.Dispatch();
}

// Calling this after the line has ended writes an empty text, because currentText is already
// cleared, and dispatches the signal once more.
void DialogBubble::CompleteDialogEntry() {
    StopRoutine(typeWriterEffectRoutine);
    typewriter.reset();
    SetText(currentText);
    if (engine::Text* text = textField.Get()) {
        engine::SceneObject& field = text->GetSceneObject();
        GetRuntime().Tweens().KillTweensOf(field);
        field.localScale = engine::Vector3(0.95f);
        GetRuntime().Tweens().Scale(&field, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
    }
    currentText.clear();
    DialogEntryCompletedSignal.Dispatch();
}

void DialogBubble::SetText(const std::string& text) {
    if (engine::Text* field = textField.Get()) field->SetText(text);
}

std::string DialogBubble::ShownText() const {
    const engine::Text* field = textField.Get();
    return field ? field->GetText() : std::string();
}

std::string DialogBubble::SpeakerName() const {
    const engine::Text* name = nameTextField.Get();
    return name ? name->GetText() : std::string();
}

}  // namespace canopy
