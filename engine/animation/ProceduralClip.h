#pragma once
// A looping motion computed from a formula rather than keyframes: a bob
// along an axis, a sway (back and forth about an axis) or a full turn.
// Phases are in loops of the clip's owner (a state or a legacy animation),
// so a clip with `cycles` 2 runs twice per loop.
//
// Authored record: "kind" ("Bob", "Sway", "Rotate"), "target" (path below
// the animated object; empty: the object itself), "axis", "amplitude"
// (units for a bob, degrees for a sway), "cycles" (1), "phase" (0, in loops).

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class FieldReader;

struct ProceduralClip {
    enum class Kind { Bob, Sway, Rotate };
    static std::optional<Kind> KindFromName(const std::string& name);

    Kind kind = Kind::Sway;
    std::string target{};
    Vector3 axis{0.0f, 0.0f, 1.0f};
    float amplitude = 0.0f;
    float cycles = 1.0f;
    float phase = 0.0f;

    void Read(FieldReader& reader, const nlohmann::json& record);
    // Moves the pose by the clip's offset at the given time in loops.
    void Apply(float loops, Vector3& position, Quaternion& rotation) const;
};

}  // namespace engine
