#pragma once
// A choice among options, one shown in its caption (text and picture). A
// click selects the dropdown: onSelect, then its list of options (when it
// has one) opens; SetValue picks an option, closes the list and raises
// onValueChanged when the value changed.
//
//   { "$type": "Dropdown", "options": [ { "text": "English", "image": "Flags/En" } ],
//     "value": 0, "captionText": "Label", "captionImage": "Flag", "list": "List" }

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class SceneObject;
class Text;
class UiImage;

class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::string image;
    };

    std::vector<OptionData> options;
    Handle<Text> captionText;
    Handle<UiImage> captionImage;
    Handle<SceneObject> list;
    UiEvent<> onSelect;
    UiEvent<int> onValueChanged;

    int Value() const { return value; }
    // Clamped into the options.
    void SetValue(int index);
    // Shows the current option in the caption.
    void RefreshShownValue();

    void OnPointerClick(const PointerEvent& event) override;
    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void Awake() override;

private:
    int value = 0;
};

}  // namespace engine
