/*
 * Keeps the chosen index, its caption and the popup list in step. A click only opens the list; the
 * choice arrives through SetValue, which updates the caption and closes the list before telling
 * listeners. Loading fills the fields directly, and Awake then brings the caption and list in line
 * without raising an event.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace engine {

void Dropdown::SetValue(int index) {
    // Without options last is 0, so the value becomes 0 and the clamp range stays valid.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    const int clamped = std::clamp(index, 0, last);
    const bool changed = clamped != value;
    value = clamped;
    RefreshShownValue();
    if (SceneObject* shown = list.Get()) shown->SetActive(false);
    // Raised last, so listeners already see the new value, and not at all when the same option is
    // picked again.
    if (changed) onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue() {
    // The value read from scene data is not clamped, so it may lie outside the options: 5 with
    // three options shows an empty caption and picture.
    const bool any = value >= 0 && value < static_cast<int>(options.size());
    const OptionData shown = any ? options[static_cast<std::size_t>(value)] : OptionData{};
    if (Text* caption = captionText.Get()) caption->SetText(shown.text);
    if (UiImage* picture = captionImage.Get()) picture->sprite = shown.image;
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    onSelect.Invoke();
    if (SceneObject* shown = list.Get()) shown->SetActive(true);
}

void Dropdown::Awake() {
    if (SceneObject* shown = list.Get()) shown->SetActive(false);
    RefreshShownValue();
}

void Dropdown::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    Selectable::ReadFields(fields, context);
    if (const nlohmann::json* read = context.List(fields, "options", "options")) {
        // A list in the data replaces the options already held; without one they are kept.
        options.clear();
        for (const nlohmann::json& entry : *read) {
            OptionData option;
            context.Read(entry, "text", option.text);
            context.Read(entry, "image", option.image);
            options.push_back(std::move(option));
        }
    }
    context.Read(fields, "value", value);
    context.ReferenceComponent(fields, "captionText", captionText);
    context.ReferenceComponent(fields, "captionImage", captionImage);
    if (fields.contains("list")) context.ReferenceObject(fields, "list", list);
}

}  // namespace engine
