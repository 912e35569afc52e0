#pragma once
// One language of the language popup: its name, and a look for the
// language in use and one for the others. The item is named after its
// language, so a script presses what a player taps.
//
// Nodes below the item: Label, Selected, Deselected; an AnimatedButton on
// the item itself.

#include <string>

#include "engine/scene/Object.h"
#include "game/ui/lists/AnimatedButtonContainerItem.h"

namespace engine {
class Text;
}

namespace canopy {

struct LanguageData {
    // The language's name as Localization lists it.
    std::string Language;
    bool IsSelected = false;
    // An item stands for its language, selected or not.
    bool operator==(const LanguageData& other) const { return Language == other.Language; }
};

class LanguageButtonItem : public AnimatedButtonContainerItem<LanguageData> {
public:
    using LanguageData = canopy::LanguageData;

    void OnSetup(const LanguageData& data) override;
    void OnDispose() override {}

    std::string LabelText() const;
    bool ShowsSelected() const;

private:
    void Bind();

    bool bound = false;
    engine::Handle<engine::Text> languageTextField;
    engine::Handle<engine::SceneObject> selectedVisual;
    engine::Handle<engine::SceneObject> deselectedVisual;
};

}  // namespace canopy
