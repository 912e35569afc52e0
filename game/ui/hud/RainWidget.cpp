/*
 * Polls the world on every refresh and keeps no rain state of its own, only handles to the two
 * nodes it draws on.
 */
#include "game/ui/hud/RainWidget.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/StringHelper.h"
#include "game/services/Localization.h"
#include "game/world/World.h"

namespace canopy {

float RainWidget::Fill(float secondsTillRain) {
    // With the whole dry duration left this is 0, with a quarter left 0.75; the clamp covers times
    // beyond the duration or below zero.
    return std::clamp(1.0f - secondsTillRain / World::DRY_DURATION, 0.0f, 1.0f);
}

void RainWidget::Refresh() {
    if (!bound) {
        // Set before the lookups, so a missing node is not searched for every frame; its part is
        // simply skipped below.
        bound = true;
        if (engine::SceneObject* node = GetSceneObject().FindByPath("Fill")) progressImage = node->GetComponent<engine::UiImage>();
        if (engine::SceneObject* node = GetSceneObject().FindByPath("Text")) progressTextField = node->GetComponent<engine::Text>();
    }
    const auto& world = World::Instance();
    if (!world) return;
    engine::UiImage* image = progressImage.Get();
    engine::Text* text = progressTextField.Get();
    if (world->IsRaining()) {
        if (text) text->SetText(Localization::GetTranslation("UI/Screen/Misc/Raining"));
        if (image) image->SetFillAmount(1.0f);
        return;
    }
    const float seconds = world->GetSecondsTillRain();
    if (text) text->SetText(StringHelper::GetCountdownText(seconds, 2, true));
    if (image) image->SetFillAmount(Fill(seconds));
}

}  // namespace canopy
