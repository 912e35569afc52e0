#include "game/ui/encyclopedia/FactableItem.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/IFactable.h"

namespace canopy {

std::string FactableItem::CountOf(const IFactable& entry) {
    const int total = entry.TotalFacts();
    return std::to_string(std::min(entry.UnlockedFacts(), total)) + "/" + std::to_string(total);
}

void FactableItem::Bind() {
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    if (engine::SceneObject* node = root.FindByPath("Picture")) pictureImage = node->GetComponent<engine::UiImage>();
    if (engine::SceneObject* node = root.FindByPath("Count")) countText = node->GetComponent<engine::Text>();
    if (engine::SceneObject* node = root.FindByPath("FactsButton")) {
        factsButton = node;
        if (auto* button = node->GetComponent<AnimatedButton>()) click = button->OnClick.Connect(this, &FactableItem::OnFactsClicked);
    }
}

void FactableItem::OnSetup(const IFactable* const& entry) {
    Bind();
    // Named after the entry, so scripts and tests find the tile.
    if (entry) GetSceneObject().SetName(entry->FactableName());
    ItemIconStyle::Apply(pictureImage.Get(), entry ? entry->FactableSprite() : std::string());
    Refresh();
}

void FactableItem::Refresh() {
    Bind();
    const IFactable* entry = Data;
    if (!entry) return;
    if (engine::Text* text = countText.Get()) text->SetText(CountOf(*entry));
    if (engine::SceneObject* button = factsButton.Get()) button->SetActive(entry->UnlockedFacts() > 0);
}

std::string FactableItem::CountText() const {
    const engine::Text* text = countText.Get();
    return text ? text->GetText() : std::string();
}

bool FactableItem::IsFactsButtonVisible() const {
    const engine::SceneObject* button = factsButton.Get();
    return button && button->ActiveSelf();
}

}  // namespace canopy
