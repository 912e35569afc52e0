#pragma once
// Reads the authored fields the view components share: plain values that
// keep their default when absent or of another kind, progression keys
// ({"guid"} or a guid text) and lists of object paths.

#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Object.h"
#include "game/core/ProgressionKey.h"

namespace engine {
class SceneObject;
class SceneReadContext;
}  // namespace engine

namespace canopy {

class ViewFields {
public:
    ViewFields() = delete;

    template <class T> static void Read(const nlohmann::json& fields, const char* name, T& out) {
        const auto found = fields.find(name);
        if (found == fields.end()) return;
        if constexpr (std::is_same_v<T, bool>) {
            if (found->is_boolean()) out = found->get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (found->is_string()) out = found->get<std::string>();
        } else {
            if (found->is_number()) out = found->get<T>();
        }
    }

    static ProgressionKey ReadKey(const nlohmann::json& fields, const char* name);
    // Each entry is resolved once the tree is built; a path that names no
    // object is reported through the context.
    static void ReadObjects(const nlohmann::json& fields, const char* name,
                            std::vector<engine::Handle<engine::SceneObject>>& out, engine::SceneReadContext& context);
};

}  // namespace canopy
