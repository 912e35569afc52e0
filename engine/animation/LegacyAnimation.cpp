/*
 * Turns elapsed frame time into loops of one clip and poses it each frame while playing. Play
 * binds the clip on first use.
 */
#include "engine/animation/LegacyAnimation.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

void LegacyAnimation::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "length", length);
    context.Read(fields, "loop", loop);
    context.Read(fields, "playAutomatically", playAutomatically);
    if (FieldReader::Has(fields, "clip") && fields["clip"].is_object()) {
        ProceduralClip read;
        read.Read(context, fields["clip"]);
        SetClip(read);
    }
    // Update divides by length, so zero or a negative value becomes one second.
    if (length <= 0.0f) length = 1.0f;
}

void LegacyAnimation::SetClip(ProceduralClip procedural) { clip = ClipBindings({std::move(procedural)}); }

void LegacyAnimation::Start() {
    if (playAutomatically && !playing) Play();
}

void LegacyAnimation::Play() {
    // Binding once keeps the original rest; binding again on a replay would capture a moved pose.
    if (!clip.IsBound()) clip.Bind(GetSceneObject());
    time = 0.0f;
    playing = true;
    clip.Pose(0.0f);
}

void LegacyAnimation::Update() {
    if (!playing) return;
    time += GetRuntime().Time().DeltaTime();
    // A finished run is held at exactly one loop: with length 2, a time of 2.1 becomes 2 and is
    // posed at 1.0 below.
    if (!loop && time >= length) {
        time = length;
        playing = false;
    }
    clip.Pose(time / length);
}

}  // namespace engine
