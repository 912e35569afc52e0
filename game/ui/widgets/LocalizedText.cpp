/*
 * Looks up a term's translation and writes it to the Text on the same object, once on waking and
 * again at each language change signal.
 */
#include "game/ui/widgets/LocalizedText.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "game/services/Localization.h"

namespace canopy {

void LocalizedText::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "term", term);
}

void LocalizedText::Awake() {
    // Returning here also skips the connection below, so an object without a Text never listens
    // for language changes.
    if (!GetComponent<engine::Text>()) {
        engine::Log::Error("LocalizedText: '" + GetSceneObject().Name() + "' has no Text for " + term);
        return;
    }
    Translate();
    languageChanged = Localization::OnLanguageChanged().Connect(this, &LocalizedText::Translate);
}

void LocalizedText::Translate() {
    if (auto* text = GetComponent<engine::Text>()) text->text = Localization::GetTranslation(term);
}

}  // namespace canopy
