#pragma once
// The program's options.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackendKind.h"

namespace canopy::app {

struct CommandLine {
    // Without a window: the null renderer, fixed 1/60 s frames.
    bool headless = false;
    // With SDL's offscreen video driver: drawn but not shown, fixed 1/60 s frames.
    bool offscreen = false;
    // Offscreen, draw only the frames a screenshot keeps: a long script then
    // plays about as fast as headless and still leaves its pictures.
    bool drawScreenshotsOnly = false;
    // Play headless when the window or its GL context cannot be had.
    bool fallbackHeadless = false;
    // Game seconds to run. Headless and offscreen runs always stop after
    // them; a window run only when they were given (secondsGiven).
    double seconds = 120.0;
    bool secondsGiven = false;
    // The last frame, written as PNG before quitting (window or offscreen).
    std::filesystem::path screenshotFile;
    std::filesystem::path dataDir;
    std::filesystem::path reportFile;
    // The same summary right after the game has loaded (and applied the time away).
    std::filesystem::path reportStartFile;
    // The run's clock starts this many seconds after the real now, as if the
    // player came back that much later.
    double timeAway = 0.0;
    std::filesystem::path contentDir;
    // Input played from a script (headless or offscreen runs).
    std::filesystem::path scriptFile;
    // The runtime's random seed, to replay a run; without it the device picks one.
    std::optional<std::uint64_t> seed;
    // Where the sound goes; when not given, see ChosenAudio.
    std::optional<engine::AudioBackendKind> audio;
    bool help = false;
};

// The backend asked for; without --audio, OpenAL in a shown window and the
// null backend headless and offscreen.
engine::AudioBackendKind ChosenAudio(const CommandLine& line, bool shownInWindow);

// Nothing and a message on stderr when the arguments are wrong.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

std::string Usage();

// $XDG_DATA_HOME/Canopy, else ~/.local/share/Canopy, else ./CanopyData.
std::filesystem::path DefaultDataDir();

}  // namespace canopy::app
