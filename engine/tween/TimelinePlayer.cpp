/*
 * Plays clips whose tracks set an object's active state, position, scale or colour, or run a
 * behaviour. ReadFields fills the clips; Update advances the time, SetTime clamps it and Apply
 * writes the tracks' values for it. Update also calls the behaviours whose start was passed, which
 * SetTime alone does not do.
 */
#include "engine/tween/TimelinePlayer.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {
namespace {

std::optional<TimelinePlayer::TrackKind> TrackKindFromName(std::string_view name) {
    using Kind = TimelinePlayer::TrackKind;
    if (name == "Active") return Kind::Active;
    if (name == "Position") return Kind::Position;
    if (name == "Scale") return Kind::Scale;
    if (name == "Color") return Kind::Color;
    if (name == "Behaviour") return Kind::Behaviour;
    return std::nullopt;
}

// Vectors of three are read into the first three members.
void ReadTrackValue(SceneReadContext& context, const nlohmann::json& entry, const char* field,
                    TimelinePlayer::TrackKind kind, Vector4& out) {
    if (kind == TimelinePlayer::TrackKind::Color) {
        context.ReadColor(entry, field, out);
        return;
    }
    // Starts from the present value and is written back only when the read succeeds.
    Vector3 value(out);
    if (context.Read(entry, field, value)) out = Vector4(value, 0.0f);
}

void ReadBehaviour(const Runtime& runtime, SceneReadContext& context, const nlohmann::json& entry,
                   TimelinePlayer::Track& track) {
    std::string kind;
    context.Read(entry, "clip", kind);
    // The factory gets the whole track entry, so its own fields sit beside "clip". After an
    // unknown kind the track stays without a behaviour and is passed over in play.
    track.behaviour = runtime.TimelineBehaviours().Create(kind, context, entry);
    if (!track.behaviour) context.Error("clip", "unknown timeline clip '" + kind + "'");
}

}  // namespace

// The latest track end, counted from 0; a clip without tracks lasts 0 seconds.
float TimelinePlayer::Clip::Duration() const {
    float duration = 0.0f;
    for (const Track& track : tracks) duration = std::max(duration, track.end);
    return duration;
}

// The pointer leads into the clips list, so it holds only until that list changes.
const TimelinePlayer::Clip* TimelinePlayer::CurrentClip() const {
    return current < clips.size() ? &clips[current] : nullptr;
}

// The first clip of that name wins, and an unknown name keeps the selection. Time and play state
// stay as they are; the next SetTime clamps the time to the new clip.
bool TimelinePlayer::Select(const std::string& clipName) {
    const auto found = std::find_if(clips.begin(), clips.end(), [&](const Clip& clip) { return clip.name == clipName; });
    if (found == clips.end()) return false;
    current = static_cast<std::size_t>(found - clips.begin());
    return true;
}

void TimelinePlayer::SetTime(float seconds) {
    const Clip* clip = CurrentClip();
    // Without a clip the upper bound is 0, so the time becomes 0.
    time = std::clamp(seconds, 0.0f, clip ? clip->Duration() : 0.0f);
    Apply();
}

void TimelinePlayer::SetNormalizedTime(float fraction) {
    const Clip* clip = CurrentClip();
    // A fraction of 0.25 in a clip of 4 seconds gives 1; fractions outside 0..1 are clamped by
    // SetTime.
    SetTime(clip ? fraction * clip->Duration() : 0.0f);
}

void TimelinePlayer::Start() {
    if (playOnStart) {
        // Applied at once, so the objects show the clip's first values before the first Update.
        SetTime(0.0f);
        Play();
    }
}

void TimelinePlayer::Update() {
    if (!playing) return;
    const Clip* clip = CurrentClip();
    if (!clip) {
        playing = false;
        return;
    }
    // Kept because SetTime overwrites the time, and the behaviour check needs both ends of the
    // step.
    const float from = time;
    SetTime(time + GetRuntime().Time().DeltaTime() * speed);
    PlayBehavioursEntered(from, time);
    // The clamp in SetTime makes the time land exactly on the duration, so this holds on the last
    // step.
    if (speed > 0.0f && time >= clip->Duration()) playing = false;
}

void TimelinePlayer::Apply() {
    if (current >= clips.size()) return;
    for (Track& track : clips[current].tracks) {
        SceneObject* object = track.target.Get();
        // Remembers that the track had a target. Once that object is gone the track is skipped;
        // without this it would start to drive the player's own object, which is meant for tracks
        // with no target.
        if (object) track.hasTarget = true;
        if (!object && track.hasTarget) continue;
        ApplyTrack(track, object ? *object : GetSceneObject());
    }
}

void TimelinePlayer::PlayBehavioursEntered(float from, float to) {
    if (current >= clips.size()) return;
    // The step includes its start and excludes its end, so steps that follow on call a behaviour
    // once: with 0 to 0.5 and 0.5 to 1, one at 0.5 runs in the second. A step backwards calls
    // none.
    for (const Track& track : clips[current].tracks)
        if (track.behaviour && from <= track.start && track.start < to) track.behaviour->OnBehaviourPlay(track.end - track.start);
}

void TimelinePlayer::ApplyTrack(const Track& track, SceneObject& object) const {
    if (track.kind == TrackKind::Behaviour) return;
    if (track.kind == TrackKind::Active) {
        // Both ends of the span count as active; at other times in the clip the object is switched
        // off.
        object.SetActive(time >= track.start && time <= track.end);
        return;
    }
    const float span = track.end - track.start;
    // A track without length acts as a step from one value to the other at its start, which also
    // avoids dividing by zero. Otherwise a span of 1 to 3 at time 1.5 gives 0.25. Outside its span
    // a track still writes its end values, so of two tracks on one property the later in the list
    // wins.
    const float t = span <= 0.0f ? (time >= track.start ? 1.0f : 0.0f) : std::clamp((time - track.start) / span, 0.0f, 1.0f);
    const Vector4 value = glm::mix(track.from, track.to, t);
    if (track.kind == TrackKind::Position) object.localPosition = Vector3(value);
    if (track.kind == TrackKind::Scale) object.localScale = Vector3(value);
    // Colour needs a MeshRenderer; an object without one is left alone.
    if (track.kind == TrackKind::Color)
        if (MeshRenderer* renderer = object.GetComponent<MeshRenderer>()) renderer->color = value;
}

void TimelinePlayer::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "playOnStart", playOnStart);
    const Runtime& runtime = GetRuntime();
    context.Records(fields, "clips", "a list of clips", "a clip", clips,
                    [&context, &runtime](const nlohmann::json& entry, const std::string&, Clip& clip) {
                        context.Read(entry, "name", clip.name);
                        context.Records(entry, "tracks", "a list of tracks", "a track", clip.tracks,
                                        [&context, &runtime](const nlohmann::json& data, const std::string&, Track& track) {
                                            // Read before the values, because the kind decides
                                            // whether "from" and "to" are colours or vectors.
                                            context.ReadName(data, "kind", track.kind, TrackKindFromName, "track kind");
                                            context.Read(data, "start", track.start);
                                            context.Read(data, "end", track.end);
                                            ReadTrackValue(context, data, "from", track.kind, track.from);
                                            ReadTrackValue(context, data, "to", track.kind, track.to);
                                            if (track.kind == TrackKind::Behaviour) ReadBehaviour(runtime, context, data, track);
                                            // Taken from the authored entry, so a target that is
                                            // named but does not resolve is skipped by Apply and
                                            // not replaced by the player's own object.
                                            track.hasTarget = context.Has(data, "target");
                                            context.ReferenceObject(data, "target", track.target);
                                        });
                    });
}

}  // namespace engine
