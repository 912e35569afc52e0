/*
 * Fills one list row from a tree kind: its translated title, the picture of the seed it requires
 * and the number of those seeds in the world's inventory. OnSetup finds the row's nodes itself, so
 * no separate binding step has to run first.
 */
#include "game/ui/screens/SeedScreenItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ItemType.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"

namespace canopy {

void SeedScreenItem::OnSetup(const TreeType* const& type) {
    engine::SceneObject& root = GetSceneObject();
    if (engine::SceneObject* node = root.FindByPath("Image")) seedImage = node->GetComponent<engine::UiImage>();
    if (engine::SceneObject* node = root.FindByPath("Title")) titleTextField = node->GetComponent<engine::Text>();
    if (engine::SceneObject* node = root.FindByPath("Counter")) counterTextField = node->GetComponent<engine::Text>();
    const ItemType* seed = type ? type->RequiredSeed() : nullptr;
    if (engine::Text* title = titleTextField.Get()) title->SetText(type ? Localization::GetTranslation(type->Title) : "");
    ItemIconStyle::Apply(seedImage.Get(), seed ? seed->Sprite : std::string());
    // Without a kind, a required seed or an existing world the count stays 0 and the row reads
    // "x0".
    const int owned = seed && World::Exists() ? World::Instance()->Inventory.GetAmount(seed) : 0;
    if (engine::Text* counter = counterTextField.Get()) counter->SetText("x" + std::to_string(owned));
}

}  // namespace canopy
