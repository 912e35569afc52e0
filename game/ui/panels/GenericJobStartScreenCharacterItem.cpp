/*
 * Fills one character row: OnSetup finds the row's nodes and writes the time and icon, and
 * TimeText reads the shown time back.
 */
#include "game/ui/panels/GenericJobStartScreenCharacterItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/StringHelper.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/CharacterType.h"

namespace canopy {

void GenericJobStartScreenCharacterItem::OnSetup(const Info& info) {
    engine::SceneObject& root = GetSceneObject();
    // Looked up on each setup; a missing node leaves its handle unchanged.
    if (engine::SceneObject* node = root.FindByPath("Time")) timeText = node->GetComponent<engine::Text>();
    if (engine::SceneObject* node = root.FindByPath("Icon")) image = node->GetComponent<engine::UiImage>();
    if (engine::Text* text = timeText.Get())
        text->SetText(StringHelper::GetCountdownText(static_cast<float>(info.Duration), 0, false));
    // Without a character, Apply is still called, with an empty icon name.
    ItemIconStyle::Apply(image.Get(), info.CharacterType ? info.CharacterType->Icon : std::string());
}

std::string GenericJobStartScreenCharacterItem::TimeText() const {
    const engine::Text* text = timeText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace canopy
