#pragma once
// The small lookups the quest log's card, row and daily panel share: a part
// by node path, a caption by term, and which reward group shows.

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/services/Localization.h"

namespace canopy::QuestCardParts {

template <class T> T* Part(engine::SceneObject& root, const char* path) {
    engine::SceneObject* node = root.FindByPath(path);
    return node ? node->GetComponent<T>() : nullptr;
}

inline void Caption(engine::SceneObject& root, const char* path, const std::string& term) {
    if (engine::Text* text = Part<engine::Text>(root, path)) text->SetText(Localization::GetTranslation(term));
}

inline void SetActive(const engine::Handle<engine::SceneObject>& node, bool on) {
    if (engine::SceneObject* object = node.Get()) object->SetActive(on);
}

// "Uncompleted", "Completed", "Collected", or empty when none shows.
inline std::string ShownRewardGroup(const engine::SceneObject* uncompleted, const engine::SceneObject* completed,
                                    const engine::SceneObject* collected) {
    if (uncompleted && uncompleted->ActiveSelf()) return "Uncompleted";
    if (completed && completed->ActiveSelf()) return "Completed";
    if (collected && collected->ActiveSelf()) return "Collected";
    return {};
}

}  // namespace canopy::QuestCardParts
