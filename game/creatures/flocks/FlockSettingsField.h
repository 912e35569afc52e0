#pragma once
// Reads a group's settings asset from its guid field; an unknown guid is
// an authoring error naming the field.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

template <class T>
const T* ReadSettingsField(const nlohmann::json& fields, const char* field, engine::SceneReadContext& context) {
    std::string guid;
    context.Read(fields, field, guid);
    if (guid.empty()) return nullptr;
    const T* settings = engine::Runtime::Current().Assets().FindByGuid<T>(guid);
    if (!settings) context.Error(field, "no flock settings with guid '" + guid + "'");
    return settings;
}

}  // namespace canopy
