/*
 * Turns optional JSON fields into typed values on top of defaults the caller has already stored.
 * Every reader follows the same path: look the field up, return if it is missing, check the JSON
 * type, and only then assign. The value therefore still holds its default after an error, and
 * reading can carry on with the next field.
 */
#pragma once
// Reading the authored fields of components: the render components, and
// those of the UI (engine/ui, game/ui), which read the same kinds. Each
// reader leaves the value alone when the field is absent
// and reports a field of the wrong kind through the read context.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/scene/SceneReadContext.h"

namespace engine::render_fields {

// Whole numbers pass as well, so both 60 and 60.0 are accepted.
inline void ReadFloat(const nlohmann::json& fields, const char* field, float& value, SceneReadContext& context) {
    const auto found = fields.find(field);
    if (found == fields.end()) return;
    if (!found->is_number()) return context.Error(field, "expected a number");
    value = found->get<float>();
}

// The check is on how the number is written: 3 passes, while 3.0 is stored by the JSON library as
// a float and is reported.
inline void ReadInt(const nlohmann::json& fields, const char* field, int& value, SceneReadContext& context) {
    const auto found = fields.find(field);
    if (found == fields.end()) return;
    if (!found->is_number_integer()) return context.Error(field, "expected a whole number");
    value = found->get<int>();
}

inline void ReadBool(const nlohmann::json& fields, const char* field, bool& value, SceneReadContext& context) {
    const auto found = fields.find(field);
    if (found == fields.end()) return;
    if (!found->is_boolean()) return context.Error(field, "expected true or false");
    value = found->get<bool>();
}

inline void ReadColor(const nlohmann::json& fields, const char* field, Vector4& value, SceneReadContext& context) {
    const auto found = fields.find(field);
    if (found == fields.end()) return;
    const auto color = Color::FromJson(*found);
    if (!color) return context.Error(field, "expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)])");
    value = *color;
}

// N comes from the type of value, so a three-part vector given [1, 2] is reported.
template <int N>
void ReadVector(const nlohmann::json& fields, const char* field, glm::vec<N, float>& value, SceneReadContext& context) {
    const auto found = fields.find(field);
    if (found == fields.end()) return;
    if (!found->is_array() || found->size() != N)
        return context.Error(field, "expected " + std::to_string(N) + " numbers");
    // Filled on the side and copied out only once every item has passed: [1, "a", 3] must not
    // leave value with a new x and an old y.
    glm::vec<N, float> read(0.0f);
    for (int i = 0; i < N; ++i) {
        const auto& item = (*found)[static_cast<std::size_t>(i)];
        if (!item.is_number()) return context.Error(field, "expected " + std::to_string(N) + " numbers");
        read[i] = item.get<float>();
    }
    value = read;
}

// Returns true only when value was assigned, which lets a caller tell an authored text, even an
// empty one, from an absent or rejected field.
inline bool ReadString(const nlohmann::json& fields, const char* field, std::string& value, SceneReadContext& context) {
    const auto found = fields.find(field);
    if (found == fields.end()) return false;
    if (!found->is_string()) {
        context.Error(field, "expected a text");
        return false;
    }
    value = found->get<std::string>();
    return true;
}

}  // namespace engine::render_fields
