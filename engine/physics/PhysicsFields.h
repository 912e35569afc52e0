#pragma once
// Internal to engine/physics: reads the authored fields of the physics
// components. A missing field leaves the value alone; a malformed one is
// reported through the context (naming the file and field) and left alone.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

class SceneReadContext;

class PhysicsFields {
public:
    PhysicsFields() = delete;

    static void ReadVector(const nlohmann::json& fields, const char* field, Vector3& out, SceneReadContext& context);
    static void ReadFloat(const nlohmann::json& fields, const char* field, float& out, SceneReadContext& context);
    static void ReadBool(const nlohmann::json& fields, const char* field, bool& out, SceneReadContext& context);
    static void ReadInt(const nlohmann::json& fields, const char* field, int& out, SceneReadContext& context);
};

}  // namespace engine
