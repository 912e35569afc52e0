/*
 * Turns authored JSON into progression keys and object handles, and treats an absent field as no
 * value, not as an error.
 */
#include "game/views/ViewFields.h"

#include "engine/scene/SceneReadContext.h"

namespace canopy {

ProgressionKey ViewFields::ReadKey(const nlohmann::json& fields, const char* name) {
    const auto found = fields.find(name);
    if (found == fields.end()) return {};
    // "abc" and {"guid": "abc"} give the same key.
    if (found->is_string()) return ProgressionKey(found->get<std::string>());
    if (found->is_object()) return ProgressionKey(found->value("guid", std::string()));
    return {};
}

void ViewFields::ReadObjects(const nlohmann::json& fields, const char* name,
                             std::vector<engine::Handle<engine::SceneObject>>& out, engine::SceneReadContext& context) {
    const auto found = fields.find(name);
    if (found == fields.end() || !found->is_array()) return;
    // Sized once before elements are handed out: they are resolved later, and growing the vector
    // would move them.
    out.assign(found->size(), engine::Handle<engine::SceneObject>());
    for (std::size_t i = 0; i < found->size(); ++i) {
        const nlohmann::json one = {{name, (*found)[i]}};
        context.ReferenceObject(one, name, out[i]);
    }
}

}  // namespace canopy
