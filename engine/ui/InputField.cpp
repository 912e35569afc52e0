/*
 * Holds the text of an entry field and shows it through another object's Text. Type and Erase both
 * end in SetText, which limits, compares, stores, shows and then notifies, so listeners hear only
 * of real changes. The focus is one handle shared by all fields, and Show runs after it moves so
 * that caret and placeholder follow.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf8.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::SetText(std::string value) {
    value = characterLimit ? Utf8::FirstCodePoints(value, characterLimit) : value;
    // Compared after the cut: with a limit of 3, typing "d" after "abc" gives "abc" again and
    // nobody is notified.
    if (value == text) return;
    text = std::move(value);
    Show();
    onValueChanged.Invoke(text);
}

void InputField::Type(const std::string& typed) {
    if (!IsInteractable()) return;
    // Controls (a pasted newline or tab) are left out of the one-line box.
    std::string printable;
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) printable += c;
    SetText(text + printable);
}

void InputField::Erase() {
    if (!IsInteractable() || text.empty()) return;
    // Steps back to the lead byte of the last code point: in "aé", three bytes, end goes from 2 to
    // 1 and "a" remains.
    std::size_t end = text.size() - 1;
    while (end > 0 && Utf8::IsContinuationByte(text[end])) --end;
    SetText(text.substr(0, end));
}

void InputField::Focus() {
    InputField* before = focused.Get();
    // The handle moves before the old field is shown again, because Show asks IsFocused; otherwise
    // the old caret would stay.
    focused = this;
    if (before && before != this) before->Show();
    Show();
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) Focus();
}

void InputField::OnDisable() {
    if (!IsFocused()) return;
    focused = nullptr;
    Show();
}

void InputField::Show() {
    if (SceneObject* shown = textComponent.Get())
        if (Text* label = shown->GetComponent<Text>()) label->SetText((label->rich ? RichText::Escape(text) : text) + (IsFocused() ? "|" : ""));
    if (SceneObject* hint = placeholder.Get()) hint->SetActive(text.empty() && !IsFocused());
}

void InputField::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    Selectable::ReadFields(fields, context);
    int limit = 0;
    context.Read(fields, "characterLimit", limit);
    // A negative limit becomes 0, no limit, instead of wrapping to a huge size.
    characterLimit = limit > 0 ? static_cast<std::size_t>(limit) : 0;
    if (fields.contains("textComponent")) context.ReferenceObject(fields, "textComponent", textComponent);
    if (fields.contains("placeholder")) context.ReferenceObject(fields, "placeholder", placeholder);
}

}  // namespace engine
