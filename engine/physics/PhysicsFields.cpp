/*
 * Copies authored JSON values into component fields, one reader per kind. Each reader looks the
 * field up, checks its type and range, and assigns the output only as its last step, so a rejected
 * value never leaves a half-written result.
 */
#include "engine/physics/PhysicsFields.h"

#include <cmath>

#include "engine/scene/SceneReadContext.h"

namespace engine {

void PhysicsFields::ReadVector(const nlohmann::json& fields, const char* field, Vector3& out,
                               SceneReadContext& context) {
    const auto found = fields.find(field);
    if (found == fields.end()) return;
    // The array and size checks come first because the elements are indexed right after them.
    if (!found->is_array() || found->size() != 3 || !(*found)[0].is_number() || !(*found)[1].is_number() ||
        !(*found)[2].is_number()) {
        context.Error(field, "expected [x, y, z]");
        return;
    }
    const Vector3 value((*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>());
    // Checked after the conversion, since a number such as 1e39 is valid JSON but too large for a
    // float.
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        context.Error(field, "expected finite numbers");
        return;
    }
    out = value;
}

void PhysicsFields::ReadFloat(const nlohmann::json& fields, const char* field, float& out,
                              SceneReadContext& context) {
    const auto found = fields.find(field);
    if (found == fields.end()) return;
    if (!found->is_number() || !std::isfinite(found->get<float>())) {
        context.Error(field, "expected a number");
        return;
    }
    out = found->get<float>();
}

void PhysicsFields::ReadBool(const nlohmann::json& fields, const char* field, bool& out,
                             SceneReadContext& context) {
    const auto found = fields.find(field);
    if (found == fields.end()) return;
    if (!found->is_boolean()) {
        context.Error(field, "expected true or false");
        return;
    }
    out = found->get<bool>();
}

void PhysicsFields::ReadInt(const nlohmann::json& fields, const char* field, int& out, SceneReadContext& context) {
    const auto found = fields.find(field);
    if (found == fields.end()) return;
    // A number written with a fraction is refused even when whole, such as 3.0.
    if (!found->is_number_integer()) {
        context.Error(field, "expected a whole number");
        return;
    }
    // Read wide so that the range is checked before narrowing: 3000000000 is reported instead of
    // being cut to fit an int. Both limits are themselves accepted.
    const auto value = found->get<long long>();
    if (value < -1000000 || value > 1000000) {
        context.Error(field, "out of range");
        return;
    }
    out = static_cast<int>(value);
}

}  // namespace engine
