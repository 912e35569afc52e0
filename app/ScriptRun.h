#pragma once
// The input script of a headless or offscreen run (--script FILE): loaded
// before the run, started once the game has loaded, fed before every frame.
// Without --seconds the run lasts until the script is done; with it, the
// run lasts that long and fails when the script has not finished by then.

#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Runtime.h"

namespace canopy::app {

class ScriptRun {
public:
    // The longest a script may run without --seconds, in fixed frames: eight
    // game hours, for the first hour's long jobs and waits.
    static constexpr long long MAX_SCRIPT_FRAMES = 60LL * 3600 * 8;

    // False, with a message on stderr, when the script cannot be read or
    // asks for what the run cannot do (screenshots without drawing).
    bool Load(const CommandLine& options, bool drawn);
    bool IsActive() const { return script.has_value(); }

    // Before each frame, in place of the recognizer's own update.
    void BeforeFrame(engine::Runtime& runtime, float seconds);
    void AfterFrame();
    // Whether the run should stop before the frame of that number (from 0).
    bool ShouldStop(long long frame, const CommandLine& options) const;
    // The run's exit code: 1 (with the message on stderr) when the script
    // failed or did not finish, else the code given.
    int Finish(int exitCode, const CommandLine& options) const;

private:
    std::optional<engine::InputScript> script;
    std::unique_ptr<engine::ScriptedInput> input;
};

}  // namespace canopy::app
