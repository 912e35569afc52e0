#pragma once
// A one-box text entry: a click gives it the keyboard's focus; typed text
// (UTF-8, as the window hands it on) goes into the focused field, up to
// characterLimit code points (0: no limit), and Erase takes the last code
// point back. The text shows in textComponent's Text as plain text (a
// typed "<" is never markup), with a caret while focused; placeholder's
// object shows only while the field is empty. One field at most has the
// focus; it loses it when it is disabled or gone.

#include <cstddef>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class SceneObject;

class InputField : public Selectable {
public:
    Handle<SceneObject> textComponent;
    Handle<SceneObject> placeholder;
    std::size_t characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void Type(const std::string& typed);
    void Erase();

    void Focus();
    bool IsFocused() const { return focused.Get() == this; }
    // The field typing goes to, if any.
    static InputField* Focused() { return focused.Get(); }

    void OnPointerClick(const PointerEvent& event) override;
    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void Awake() override { Show(); }
    void OnDisable() override;

private:
    void Show();

    std::string text;
    static inline Handle<InputField> focused;
};

}  // namespace engine
