/*
 * Shows a character type in full or as a silhouette, depending on whether the world holds a
 * character of that type. Refresh works this out and keeps it in met, and OnClicked uses that
 * stored result instead of asking the world again, so picture and click agree. Enabling does not
 * refresh here, so Refresh has to be called after the world's characters change.
 */
#include "game/ui/encyclopedia/PolaroidItem.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// The silhouette: the portrait drawn as a dark shape.
const engine::Vector4 SILHOUETTE{0.18f, 0.2f, 0.18f, 1.0f};

void Show(engine::Text* text, bool shown, const std::string& value) {
    if (!text) return;
    // The text is written even when hidden, so an unmet character's node holds an empty string and
    // not an old name.
    text->GetSceneObject().SetActive(shown);
    text->SetText(value);
}

}  // namespace

bool PolaroidItem::IsMet(const CharacterType* type) {
    const auto& world = World::Instance();
    if (!world || !type) return false;
    const auto& characters = world->Characters();
    // Null entries in the list are passed over; one match is enough.
    return std::any_of(characters.begin(), characters.end(),
                       [type](const auto& character) { return character && character->Type == type; });
}

void PolaroidItem::Bind() {
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    if (engine::SceneObject* node = root.FindByPath("Portrait")) portrait = node->GetComponent<engine::UiImage>();
    if (engine::SceneObject* node = root.FindByPath("Title")) titleText = node->GetComponent<engine::Text>();
    if (engine::SceneObject* node = root.FindByPath("Description")) descriptionText = node->GetComponent<engine::Text>();
    notUnlockedYet = root.FindByPath("NotUnlockedYet");
    if (auto* button = root.GetComponent<AnimatedButton>()) click = button->OnClick.Connect(this, &PolaroidItem::OnClicked);
}

void PolaroidItem::OnSetup(const CharacterType* const& type) {
    Bind();
    if (type) GetSceneObject().SetName(type->Name());
    Refresh();
}

void PolaroidItem::Refresh() {
    Bind();
    const CharacterType* type = Data;
    met = IsMet(type);
    if (engine::UiImage* image = portrait.Get()) {
        // Applied first, so the silhouette below can override colour and glyph; for a met
        // character this line alone draws the portrait.
        ItemIconStyle::Apply(image, type ? type->FactableSprite() : std::string());
        if (!met) {
            // A shape without its face: the glyph would give the character away.
            image->color = SILHOUETTE;
            image->glyph.clear();
            if (auto* letter = image->GetSceneObject().GetComponentInChildren<engine::Text>()) letter->SetText("?");
        }
    }
    // met is true only when type is not null, so type is read only then.
    Show(titleText.Get(), met, met ? type->LocalizedTitle() : std::string());
    Show(descriptionText.Get(), met, met ? type->Description() : std::string());
    if (engine::SceneObject* mark = notUnlockedYet.Get()) mark->SetActive(!met);
}

void PolaroidItem::OnClicked() {
    if (met && Data) FactsButtonClickedSignal.Dispatch(Data);
}

}  // namespace canopy
