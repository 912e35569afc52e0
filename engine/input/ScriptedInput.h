#pragma once
// Input from a script instead of a screen, for tests and headless runs. It
// feeds the same gesture recognizer as the window does, frame by frame, so
// everything listening to gestures cannot tell the difference.
//
//   ScriptedInput script(gestures, runtime.Scenes());
//   script.Tap("World/Area1/RangerHut");
//   script.Wait(2.0f);
//   script.Drag({100, 400}, {300, 400}, 0.5f);
//   ...each frame: script.Step(seconds); runtime.RunFrame(seconds);
//
// Actions run one after another. Objects are found when their action
// begins: by path from a root of any loaded scene ("Root/Child"), else by
// name anywhere in them. With a projector, a tap goes to the object's
// point on screen (the centre of its first collider, else its position)
// and the recognizer's picker decides what is there, as for a finger;
// without one, the tap lands on the object itself (the picker is skipped).
// Taps are followed by the double-tap wait, so taps in a row stay single.
//
// Step() drives the recognizer's clock too: do not call its Update as well.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Object.h"

namespace engine {

class GestureRecognizer;
class Keyboard;
class SceneManager;
class SceneObject;

class ScriptedInput {
public:
    // Where a world point appears on screen (pixels from the bottom left),
    // or nothing when it is off screen.
    using Projector = std::function<std::optional<Vector2>(const Vector3& worldPoint)>;

    ScriptedInput(GestureRecognizer& recognizer, SceneManager& scenes);

    void SetProjector(Projector projector) { this->projector = std::move(projector); }
    // Where an object of the UI lies on screen, or nothing for any other
    // object; asked before the projector, so taps on UI objects land on
    // their rectangles (UiSystem::ScreenPointOf).
    using ScreenLocator = std::function<std::optional<Vector2>(SceneObject& object)>;
    void SetScreenLocator(ScreenLocator locator) { this->locator = std::move(locator); }
    bool HasProjector() const { return static_cast<bool>(projector); }
    // Where Key presses go; without one they are dropped.
    void SetKeyboard(Keyboard& keys) { keyboard = &keys; }
    // Where a tap on the object lands: its UI rectangle, else the first of
    // its aim points that the projector places on screen clear of the UI
    // (a player aims at the part of an object that a world icon leaves
    // free), else the first on screen; nothing when none is.
    std::optional<Vector2> ScreenPointOf(SceneObject& object) const;
    // The world points a finger may aim at: the centre of the object's first
    // collider (itself or below), then the points of its surface toward each
    // side; without a collider, its position.
    static std::vector<Vector3> AimPoints(SceneObject& object);
    // How long a scripted tap holds its finger down.
    float tapHoldSeconds = 0.05f;

    // taps
    void Tap(const std::string& object);
    void TapAt(Vector2 point);
    void DoubleTap(const std::string& object);
    void DoubleTapAt(Vector2 point);
    // Held for the seconds, at least a little beyond the long-tap time.
    void LongTap(const std::string& object, float seconds = 0.0f);
    void LongTapAt(Vector2 point, float seconds = 0.0f);
    // movement, over the seconds
    void Drag(Vector2 from, Vector2 to, float seconds);
    // Two fingers on either side of the centre, from one distance apart to another.
    void Pinch(Vector2 center, float startDistance, float endDistance, float seconds);
    void Wheel(Vector2 point, float steps);
    // A key pressed once, seen in the next frame.
    void Key(const std::string& key);
    void Wait(float seconds);

    // Feeds the events due in this frame, then advances the recognizer.
    void Step(float realSeconds);
    bool IsDone() const { return actions.empty(); }
    std::size_t PendingCount() const { return actions.size(); }
    void Clear();

    // By path from a loaded scene's roots, else the first object of that
    // name (an active one before an inactive one); null when there is none.
    SceneObject* FindObject(const std::string& pathOrName) const;

private:
    enum class Kind { Tap, DoubleTap, LongTap, Drag, Pinch, Wheel, Key, Wait };
    struct Action {
        Kind kind = Kind::Wait;
        std::string object;  // empty: the point is given
        std::string key;     // Key
        Vector2 from{0.0f};
        Vector2 to{0.0f};
        float startDistance = 0.0f;
        float endDistance = 0.0f;
        float seconds = 0.0f;
        float steps = 0.0f;
        // while running
        bool begun = false;
        bool finished = false;
        int stage = 0;
        double time = 0.0;
        Handle<SceneObject> target;  // the tapped object, when there is no projector
        bool hasTarget = false;
    };

    void Queue(Action action) { actions.push_back(std::move(action)); }
    void Begin(Action& action);
    void Run(Action& action);
    void Finger(InputEventType type, std::int64_t finger, Vector2 position, SceneObject* target = nullptr);
    double TapGap() const;

    GestureRecognizer& recognizer;
    SceneManager& scenes;
    Projector projector;
    ScreenLocator locator;
    Keyboard* keyboard = nullptr;
    std::deque<Action> actions;
    // A gesture listener may clear the script while it is being stepped.
    bool stepping = false;
    bool clearRequested = false;
};

}  // namespace engine
