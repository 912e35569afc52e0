/*
 * Sets the button's name and icon once at setup, and its two marks again on each refresh from the
 * character's current job.
 */
#include "game/ui/utilitybar/UtilityBarWidgetCharacterItem.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/Job.h"

namespace canopy {

void UtilityBarWidgetCharacterItem::OnSetup(Character* const& character) {
    engine::SceneObject& root = GetSceneObject();
    if (character && character->Type) {
        root.SetName("Character_" + character->Type->Name());
        if (engine::SceneObject* icon = root.FindByPath("Button/Icon")) {
            const std::string& sprite = character->Type->Icon;
            ItemIconStyle::ShowGlyph(icon->GetComponent<engine::UiImage>(), icon->GetComponentInChildren<engine::Text>(),
                                     sprite, ItemIconStyle::InitialOf(sprite));
        }
    }
    // Runs even without a character type, so the marks are set before the bar's first refresh.
    Refresh();
}

void UtilityBarWidgetCharacterItem::Refresh() {
    // Without a character or a job this is false, which shows the working mark; the two marks are
    // always set to opposite states.
    const bool done = Data && Data->Job && Data->Job->IsDone;
    ShowNode(GetSceneObject(), "Button/Checkmark", done);
    ShowNode(GetSceneObject(), "Button/Working", !done);
}

}  // namespace canopy
