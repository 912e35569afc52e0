#pragma once
// A small text script of player input, run through ScriptedInput: one
// command a line, blank lines and lines starting with '#' skipped.
//
//   tap Area1/ForestView/SmallRock_0_6   a scene object, by path or name
//   tap 270 480                           a screen point (pixels from the bottom left)
//   tap-if-shown Area1/VineGroveRaid/Node1/Scenario/CreepingVines/VineTangle1
//                                         a scene object, skipped when it is missing,
//                                         inactive or off screen (a raid's drawn opponents)
//   press JobStartScreen/Panel/StartButton   a shown UI element
//   press-if-shown OrderScreen/Panel/Items/Content/Wood/Deliver
//                                         the same, skipped when the element is missing or
//                                         hidden (for what the game draws at random)
//   hold 270 480 2.5                      a finger held still at a point, seconds
//   hold Area1/Bench 1.2                  the same on a scene object, aimed as a tap
//   drag 270 300 120 300 0.5              a finger from one point to another, seconds
//   drag Seeds/Content/PioneerSeed SeedScreen/DropArea 0.8
//                                         from the centre of one shown object to another's
//   pinch 270 480 100 300 0.5             two fingers about a point, from one
//                                         distance apart to another, seconds
//   wait 6.5                              game seconds
//   wait game                             until the game has loaded and begun
//   wheel -30 270 200                     wheel steps at a screen point
//   key F1                                a key pressed once (SDL's key name)
//   screenshot build/debug/job-panel.png  the next drawn frame, as PNG
//
// A tap on a world object goes to the object's point on screen, as a
// finger would: an object off screen fails the line, and one under the UI
// or behind another object is not reached.
//
// A line may hold at most MAX_LINE_BYTES; a longer one is an error naming
// its number, with the line cut short in the message. Commands run one
// after another; an object is looked up when its command begins. A missing or hidden object stops the script with an error naming
// the line, and so does a screenshot that cannot be written.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"

namespace engine {

class InputScript {
public:
    static constexpr std::size_t MAX_LINE_BYTES = 4096;
    // How much of a line or argument a message quotes.
    static constexpr std::size_t QUOTED_BYTES = 60;

    enum class Kind { Tap, TapAt, TapIfShown, Press, PressIfShown, Hold, HoldObject, Drag, Pinch, Wait, WaitGame, Screenshot, Wheel, Key };
    struct Command {
        Kind kind = Kind::Wait;
        std::string argument;  // the object or the file
        std::string toObject;  // a drag's second object
        float seconds = 0.0f;
        float steps = 0.0f;     // wheel
        Vector2 point{0.0f};    // wheel, taps and holds at a point, drags and pinches
        Vector2 to{0.0f};       // drag
        float fromDistance = 0.0f;  // pinch
        float toDistance = 0.0f;    // pinch
        int line = 0;
    };

    // Nothing, with the error ("<source> line N: ..."), for a malformed text.
    static std::optional<InputScript> Parse(const std::string& text, const std::string& source, std::string& error);
    // Nothing, with the error, also for a file that cannot be read or is a folder.
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

    const std::vector<Command>& Commands() const { return commands; }
    bool HasScreenshots() const;
    // Whether a line waits for the game: such a script starts at the
    // program's first frame (its lines before play over the intro); any
    // other starts once the game has begun.
    bool WaitsForGame() const;

    // Writes the last drawn frame; false when it could not.
    using Screenshot = std::function<bool(const std::filesystem::path& file)>;
    // Where a UI object is on screen; nothing for one not shown.
    using ScreenLocator = ScriptedInput::ScreenLocator;

    // Whether the game has loaded and begun, for "wait game".
    using GameReady = std::function<bool()>;

    void Start(ScriptedInput& input, ScreenLocator locator, Screenshot screenshot, GameReady gameReady = nullptr);
    // Before each frame: begins the next command once the input is idle.
    void BeforeFrame();
    // After each frame: takes the screenshot that was due.
    void AfterFrame();
    bool IsDone() const {
        return next >= commands.size() && !screenshotDue && !waitingForGame && (!input || input->IsDone());
    }
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }

private:
    void Begin(const Command& command);
    void Fail(const Command& command, const std::string& what);
    void BeginObjectDrag(const Command& command);
    void PressIfShown(const Command& command);
    void TapIfShown(const Command& command);
    // Where a named object is on screen: a UI element's centre, else a world
    // object's point; fails the line when it is neither.
    std::optional<Vector2> ShownPointOf(const Command& command, const std::string& name);

    std::string source;
    std::vector<Command> commands;
    std::size_t next = 0;
    ScriptedInput* input = nullptr;
    ScreenLocator locator;
    Screenshot screenshot;
    GameReady gameReady;
    bool waitingForGame = false;
    std::optional<Command> screenshotDue;
    std::string error;
};

}  // namespace engine
