/*
 * Turns queued actions into finger, wheel and key events spread over frames. The queueing methods
 * only append an action; Step takes the front one, has Begin resolve its object once, lets Run
 * feed whatever is due, and then advances the recognizer's clock. An action keeps its stage and
 * elapsed time between steps and stays at the front until it is marked finished, so at most one
 * action runs in a step. Aiming asks the locator first and the projector second.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Keyboard.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Finger ids of our own, far from what touch devices hand out.
constexpr std::int64_t FIRST_FINGER = 0x5C000001;
constexpr std::int64_t SECOND_FINGER = 0x5C000002;
// Frame times add up with rounding errors; a step due at 0.05 s must not
// wait a frame longer for it.
constexpr double SLACK = 1.0e-6;

// Negative, infinite and NaN durations become 0 (NaN fails the comparison), so no action waits
// forever and an action's clock never runs backwards.
float Seconds(float seconds) { return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f; }

}  // namespace

ScriptedInput::ScriptedInput(GestureRecognizer& gestures, SceneManager& sceneManager)
    : recognizer(gestures), scenes(sceneManager) {}

void ScriptedInput::Tap(const std::string& object) {
    Action action;
    action.kind = Kind::Tap;
    action.object = object;
    Queue(std::move(action));
}

void ScriptedInput::TapAt(Vector2 point) {
    Action action;
    action.kind = Kind::Tap;
    action.from = point;
    Queue(std::move(action));
}

void ScriptedInput::DoubleTap(const std::string& object) {
    Action action;
    action.kind = Kind::DoubleTap;
    action.object = object;
    Queue(std::move(action));
}

void ScriptedInput::DoubleTapAt(Vector2 point) {
    Action action;
    action.kind = Kind::DoubleTap;
    action.from = point;
    Queue(std::move(action));
}

void ScriptedInput::LongTap(const std::string& object, float seconds) {
    Action action;
    action.kind = Kind::LongTap;
    action.object = object;
    // A 0 here does not mean a short touch: Run raises the hold to just past the recognizer's
    // long-tap time.
    action.seconds = Seconds(seconds);
    Queue(std::move(action));
}

void ScriptedInput::LongTapAt(Vector2 point, float seconds) {
    Action action;
    action.kind = Kind::LongTap;
    action.from = point;
    action.seconds = Seconds(seconds);
    Queue(std::move(action));
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, float seconds) {
    Action action;
    action.kind = Kind::Drag;
    action.from = from;
    action.to = to;
    action.seconds = Seconds(seconds);
    Queue(std::move(action));
}

void ScriptedInput::Pinch(Vector2 center, float startDistance, float endDistance, float seconds) {
    Action action;
    action.kind = Kind::Pinch;
    action.from = center;
    action.startDistance = std::abs(startDistance);
    action.endDistance = std::abs(endDistance);
    action.seconds = Seconds(seconds);
    Queue(std::move(action));
}

void ScriptedInput::Wheel(Vector2 point, float steps) {
    Action action;
    action.kind = Kind::Wheel;
    action.from = point;
    action.steps = steps;
    Queue(std::move(action));
}

void ScriptedInput::Key(const std::string& key) {
    Action action;
    action.kind = Kind::Key;
    action.key = key;
    Queue(std::move(action));
}

void ScriptedInput::Wait(float seconds) {
    Action action;
    action.kind = Kind::Wait;
    action.seconds = Seconds(seconds);
    Queue(std::move(action));
}

// Step holds a reference to the front action while it runs, so emptying the deque then would leave
// it dangling. The request is noted instead and carried out at the end of Step, which also drops
// actions queued later in that same step.
void ScriptedInput::Clear() {
    if (stepping)
        clearRequested = true;
    else
        actions.clear();
}

SceneObject* ScriptedInput::FindObject(const std::string& pathOrName) const {
    if (pathOrName.empty()) return nullptr;
    for (const auto& scene : scenes.Scenes()) {
        if (!scene->IsLoaded()) continue;
        // A path match in any loaded scene wins over a name match. An object about to be destroyed
        // is passed over and the search goes on.
        if (SceneObject* found = scene->FindByPath(pathOrName); found && !found->IsDestroyPending()) return found;
    }
    SceneObject* active = nullptr;
    SceneObject* inactive = nullptr;
    for (const auto& scene : scenes.Scenes()) {
        if (!scene->IsLoaded()) continue;
        for (const auto& root : scene->Roots()) {
            root->Walk([&](SceneObject& node) {
                // Returning only leaves this node, not the walk, so the check on active keeps the
                // first active match from being replaced by a later one.
                if (active || node.Name() != pathOrName || node.IsDestroyPending()) return;
                if (node.ActiveInHierarchy())
                    active = &node;
                else if (!inactive)
                    inactive = &node;
            });
            if (active) return active;
        }
    }
    // Reached only after every loaded scene was searched, so an active object in a later scene
    // beats an inactive one in an earlier scene.
    return inactive;
}

void ScriptedInput::Step(float realSeconds) {
    stepping = true;
    if (!actions.empty()) {
        // Listeners may queue more while this runs; a deque keeps this reference valid.
        Action& action = actions.front();
        if (!action.begun) {
            action.begun = true;
            Begin(action);
        }
        // Checked again because Begin may have finished the action itself, when its object is
        // missing or off screen.
        if (!action.finished && !clearRequested) Run(action);
    }
    // Listeners can run from here too, so stepping stays true until the update is over. It runs
    // with an empty queue as well, since gestures may still be waiting on the clock.
    recognizer.Update(realSeconds);
    stepping = false;
    if (clearRequested) {
        clearRequested = false;
        actions.clear();
        return;
    }
    if (actions.empty()) return;
    Action& action = actions.front();
    if (action.finished)
        actions.pop_front();
    else
        action.time += Seconds(realSeconds);
}

void ScriptedInput::Begin(Action& action) {
    // No name means the action came with its point, or needs none.
    if (action.object.empty()) return;
    SceneObject* object = FindObject(action.object);
    if (!object) {
        Log::Warning("ScriptedInput: no object '" + action.object + "' to tap");
        action.finished = true;
        return;
    }
    const std::optional<Vector2> point = ScreenPointOf(*object);
    if (!point && !projector) {
        // With neither a screen point nor a projector, the event carries the object itself. It is
        // kept as a handle because it may be destroyed before a later stage needs it.
        action.target = object;
        action.hasTarget = true;
        return;
    }
    if (!point) {
        Log::Warning("ScriptedInput: '" + action.object + "' is not on screen");
        action.finished = true;
        return;
    }
    action.from = *point;
}

std::optional<Vector2> ScriptedInput::ScreenPointOf(SceneObject& object) const {
    if (locator)
        if (const std::optional<Vector2> point = locator(object)) return point;
    if (!projector) return std::nullopt;
    std::optional<Vector2> onScreen;
    for (const Vector3& aim : AimPoints(object)) {
        const std::optional<Vector2> point = projector(aim);
        if (!point) continue;
        if (!recognizer.IsOverUi(*point)) return point;
        if (!onScreen) onScreen = point;
    }
    // The UI covers each aim point that is on screen: the first of them is still returned, so the
    // tap goes out and may land on the UI.
    return onScreen;
}

std::vector<Vector3> ScriptedInput::AimPoints(SceneObject& object) {
    const Collider* collider = object.GetComponentInChildren<Collider>();
    if (!collider) return {object.WorldPosition()};
    // Far enough to leave any obstacle's shape; its closest point is on the surface.
    constexpr float REACH = 100.0f;
    const Vector3 centre = collider->WorldCenter();
    // The order is the order of preference, as ScreenPointOf takes the first point that is clear.
    // Side points are pulled in to 80% of the way from centre to surface, away from the very edge:
    // a sphere of radius 1 at the origin gives (0.8, 0, 0) for the +x side.
    std::vector<Vector3> points{centre};
    for (const Vector3 side : {Vector3(0, -1, 0), Vector3(0, 0, -1), Vector3(-1, 0, 0), Vector3(1, 0, 0),
                               Vector3(0, 0, 1), Vector3(0, 1, 0)})
        points.push_back(glm::mix(centre, collider->ClosestPoint(centre + side * REACH), 0.8f));
    return points;
}

double ScriptedInput::TapGap() const {
    const GestureSettings& settings = recognizer.Settings();
    // The extra 0.05 s lets the double-tap interval run out before the next action starts: an
    // interval of 0.3 gives a gap of 0.35.
    return settings.detectDoubleTap ? static_cast<double>(settings.doubleTapInterval) + 0.05 : 0.0;
}

void ScriptedInput::Finger(InputEventType type, std::int64_t finger, Vector2 position, SceneObject* target) {
    InputEvent event;
    event.type = type;
    event.finger = finger;
    event.position = position;
    event.scriptedTarget = target;
    recognizer.Feed(event);
}

void ScriptedInput::Run(Action& action) {
    const double t = action.time + SLACK;
    const double hold = std::max(0.0f, tapHoldSeconds);
    SceneObject* target = action.target.Get();
    // The object matters only when a finger is about to go down. Once it is down, the lift must
    // still be sent even if the object is gone, or the finger would stay pressed.
    const bool needsTarget = action.stage == 0 || (action.kind == Kind::DoubleTap && action.stage == 2);
    if (action.hasTarget && !target && needsTarget) {
        Log::Warning("ScriptedInput: '" + action.object + "' was destroyed before it could be tapped");
        action.finished = true;
        return;
    }
    const Vector2 at = action.from;
    switch (action.kind) {
        case Kind::Tap:
            if (action.stage == 0) {
                Finger(InputEventType::FingerDown, FIRST_FINGER, at, target);
                action.stage = 1;
            }
            // The stages are separate ifs, so a hold of 0 puts the finger down and lifts it in one
            // step.
            if (action.stage == 1 && t >= hold) {
                Finger(InputEventType::FingerUp, FIRST_FINGER, at);
                action.stage = 2;
            }
            // With a hold of 0.05 and a double-tap interval of 0.3, the tap finishes at 0.40.
            if (action.stage == 2 && t >= hold + TapGap()) action.finished = true;
            break;
        case Kind::DoubleTap:
            // Down, up, down, up, each a hold apart.
            while (action.stage < 4 && t >= hold * action.stage) {
                // Even stages press and odd ones lift. A hold of 0.05 makes the events due at 0,
                // 0.05, 0.10 and 0.15; a long frame sends several at once, still in order.
                const bool down = action.stage % 2 == 0;
                Finger(down ? InputEventType::FingerDown : InputEventType::FingerUp, FIRST_FINGER, at,
                       down ? target : nullptr);
                ++action.stage;
            }
            if (action.stage == 4 && t >= hold * 3.0 + TapGap()) action.finished = true;
            break;
        case Kind::LongTap: {
            // With a long-tap time of 0.5, a request for 0.2 is held for 0.55.
            const double held = std::max<double>(action.seconds, recognizer.Settings().longTapTime + 0.05);
            if (action.stage == 0) {
                Finger(InputEventType::FingerDown, FIRST_FINGER, at, target);
                action.stage = 1;
            }
            if (action.stage == 1 && t >= held) {
                Finger(InputEventType::FingerUp, FIRST_FINGER, at);
                action.finished = true;
            }
            break;
        }
        case Kind::Drag:
            if (action.stage == 0) {
                Finger(InputEventType::FingerDown, FIRST_FINGER, at);
                action.stage = 1;
                // A drag of 0 seconds goes on instead, and presses, moves and lifts in this step.
                if (action.seconds > 0.0f) break;  // the movement starts next frame
            }
            if (t >= action.seconds) {
                // The last motion goes exactly to the end point, however unevenly the frames fell.
                Finger(InputEventType::FingerMotion, FIRST_FINGER, action.to);
                Finger(InputEventType::FingerUp, FIRST_FINGER, action.to);
                action.finished = true;
            } else {
                // The duration is above 0 here, because t has not reached it, so the division is
                // defined.
                const float progress = static_cast<float>(action.time / action.seconds);
                Finger(InputEventType::FingerMotion, FIRST_FINGER, glm::mix(at, action.to, progress));
            }
            break;
        case Kind::Pinch: {
            auto place = [&](float distance) {
                // The fingers lie level, half the distance to each side: 100 apart about x = 270
                // puts them at 220 and 320.
                const Vector2 half(distance / 2.0f, 0.0f);
                return std::pair<Vector2, Vector2>(at - half, at + half);
            };
            if (action.stage == 0) {
                const auto [left, right] = place(action.startDistance);
                Finger(InputEventType::FingerDown, FIRST_FINGER, left);
                Finger(InputEventType::FingerDown, SECOND_FINGER, right);
                action.stage = 1;
                if (action.seconds > 0.0f) break;
            }
            const bool last = t >= action.seconds;
            // A pinch from 100 to 300 over 0.5 s is 200 apart at 0.25 s; the last step uses
            // exactly 1 so it ends at the full distance.
            const float progress = last ? 1.0f : static_cast<float>(action.time / action.seconds);
            const auto [left, right] = place(glm::mix(action.startDistance, action.endDistance, progress));
            Finger(InputEventType::FingerMotion, FIRST_FINGER, left);
            Finger(InputEventType::FingerMotion, SECOND_FINGER, right);
            if (last) {
                Finger(InputEventType::FingerUp, FIRST_FINGER, left);
                Finger(InputEventType::FingerUp, SECOND_FINGER, right);
                action.finished = true;
            }
            break;
        }
        case Kind::Wheel: {
            InputEvent event;
            event.type = InputEventType::Wheel;
            event.position = at;
            event.wheel = Vector2(0.0f, action.steps);
            recognizer.Feed(event);
            action.finished = true;
            break;
        }
        case Kind::Key:
            // Press only stores the key; WentDown reports it after the keyboard's next BeginFrame.
            if (keyboard) keyboard->Press(action.key);
            action.finished = true;
            break;
        case Kind::Wait:
            if (t >= action.seconds) action.finished = true;
            break;
    }
}

}  // namespace engine
