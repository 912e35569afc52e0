#pragma once
// Data assets named by guid in a scene component's authored fields.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

class SceneAssetFields {
public:
    // The assets of class T whose guids the field lists, in authored order;
    // each guid that names no such asset is an authoring error naming what
    // (the class as the author knows it) and is left out.
    template <class T>
    static std::vector<const T*> ReadList(const nlohmann::json& fields, const char* field,
                                          engine::SceneReadContext& context, const std::string& what) {
        std::vector<const T*> assets;
        const auto listed = fields.find(field);
        if (listed == fields.end() || !listed->is_array()) return assets;
        for (const auto& entry : *listed) {
            const std::string guid = entry.is_string() ? entry.get<std::string>() : std::string();
            if (const T* asset = engine::Runtime::Current().Assets().FindByGuid<T>(guid))
                assets.push_back(asset);
            else
                context.Error(field, "no " + what + " with guid '" + guid + "'");
        }
        return assets;
    }
};

}  // namespace canopy
