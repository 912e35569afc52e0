#pragma once
// One speech bubble of the dialog screen: the speaker's portrait (the
// character's colour emoji on its tile), the speaker's name and the line,
// revealed by the typewriter. The screen sets it up once (Setup) and hands
// it each line of its side; it tells the screen when the line is fully
// shown (DialogEntryCompletedSignal), by itself or through
// CompleteDialogEntry after a tap.
//
// Nodes: "Portrait" (the background image) with "Portrait/Icon" (an image
// and the text for the letter fallback), "Name", and "Box" (a canvas
// group, the rectangle that pops in) with "Box/Text" (a rich text).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/dialogs/DialogTypewriter.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class IDialogEntry;

class DialogBubble : public engine::Component {
public:
    // The unrevealed rest of a line is laid out but drawn fully transparent.
    static constexpr const char* TRANSPARENT_COLOR_RICHTEXT_PREFIX = "<color=#00000000>";
    static constexpr const char* COLOR_RICHTEXT_SUFFIX = "</color>";

    Signal<> DialogEntryCompletedSignal;

    // Binds the bubble's nodes and keeps the screen's pacing and colour.
    void Setup(float defaultWait, const std::vector<DialogCharacterGroup>& groups,
               const engine::Vector4& standardBackground);
    void ShowDialogEntry(const IDialogEntry& entry);
    // Shows the whole line at once and reports it complete.
    void CompleteDialogEntry();

    bool IsRevealing() const { return typewriter != nullptr; }
    // What the line field shows now, markup included.
    std::string ShownText() const;
    std::string SpeakerName() const;

private:
    void ShowSpeaker(const IDialogEntry& entry);
    void PopIn();
    void SetText(const std::string& text);
    engine::Routine TypeWriterEffectRoutine();

    engine::Handle<engine::UiImage> characterImage;
    engine::Handle<engine::UiImage> characterBackgroundImage;
    engine::Handle<engine::Text> textField;
    engine::Handle<engine::Text> nameTextField;
    engine::Handle<engine::SceneObject> textFieldRect;
    engine::Handle<engine::CanvasGroup> textFieldCanvasGroup;

    engine::Vector4 standardBackgroundColor{1.0f};
    float defaultCharacterWaitDuration = 0.025f;
    std::vector<DialogCharacterGroup> characterGroups;

    std::string currentText;
    std::unique_ptr<DialogTypewriter> typewriter;
    engine::RoutineHandle typeWriterEffectRoutine;
};

}  // namespace canopy
