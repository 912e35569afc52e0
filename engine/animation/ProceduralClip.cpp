/*
 * Computes a pose offset from a time in loops and keeps no state between calls, so the caller must
 * supply the rest pose each time.
 */
#include "engine/animation/ProceduralClip.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"

namespace engine {

std::optional<ProceduralClip::Kind> ProceduralClip::KindFromName(const std::string& name) {
    if (name == "Bob") return Kind::Bob;
    if (name == "Sway") return Kind::Sway;
    if (name == "Rotate") return Kind::Rotate;
    return std::nullopt;
}

void ProceduralClip::Read(FieldReader& reader, const nlohmann::json& record) {
    reader.ReadName(record, "kind", kind, KindFromName, "clip kind");
    reader.Read(record, "target", target);
    reader.Read(record, "axis", axis);
    reader.Read(record, "amplitude", amplitude);
    reader.Read(record, "cycles", cycles);
    reader.Read(record, "phase", phase);
}

void ProceduralClip::Apply(float loops, Vector3& position, Quaternion& rotation) const {
    // Turns become radians: loops 0.5, cycles 2 and phase 0.25 give 1.25 turns, where the sine is
    // 1 and a bob reaches its full amplitude.
    const float turn = (loops * cycles + phase) * glm::two_pi<float>();
    // Normalizing a zero axis would divide by zero, so it falls back to Y.
    const Vector3 unitAxis = glm::length(axis) > 0.0f ? glm::normalize(axis) : Vector3(0.0f, 1.0f, 0.0f);
    switch (kind) {
        case Kind::Bob:
            position += unitAxis * (amplitude * std::sin(turn));
            break;
        case Kind::Sway:
            rotation = rotation * glm::angleAxis(glm::radians(amplitude * std::sin(turn)), unitAxis);
            break;
        case Kind::Rotate:
            // Multiplying on the right turns about the object's own axis; amplitude plays no part
            // here.
            rotation = rotation * glm::angleAxis(turn, unitAxis);
            break;
    }
}

}  // namespace engine
