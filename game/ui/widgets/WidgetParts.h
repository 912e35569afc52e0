#pragma once
// Finding a widget's authored parts by path and filling their texts.

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace canopy::widget_parts {

// The component T on the object at path below root; empty when either is missing.
template <class T> engine::Handle<T> PartOf(engine::SceneObject& root, const std::string& path) {
    engine::SceneObject* node = root.FindByPath(path);
    return engine::Handle<T>(node ? node->GetComponent<T>() : nullptr);
}

inline void SetText(const engine::Handle<engine::Text>& field, std::string text) {
    if (engine::Text* shown = field.Get()) shown->SetText(std::move(text));
}

}  // namespace canopy::widget_parts
