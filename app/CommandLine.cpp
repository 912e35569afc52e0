/*
 * Turns the program's arguments into one CommandLine value, or into an error message and no value.
 * A single pass from left to right fills the fields, and options with a value also consume the
 * argument after them. Rules between options are checked after that pass, so their order on the
 * line makes no difference. The number readers accept a text as a whole or not at all. The sound
 * backend may stay unset here; ChosenAudio settles it once the caller knows whether a window is
 * shown.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace canopy::app {
namespace {

// A century: far beyond any real absence, and far inside the clock's range.
constexpr double MAX_TIME_AWAY_SECONDS = 100.0 * 365.0 * 24.0 * 60.0 * 60.0;

// strtod reads as far as it can and leaves end where it stopped, so "1.5" is taken and "10s" is
// refused at the "s". On failure out keeps its old value.
bool ReadSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Without the first test an empty text would pass as 0, because end then already stands on the
    // closing zero. strtod also reads "inf" and "nan", and turns "1e400" into infinity, hence
    // isfinite.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || value < 0.0) return false;
    out = value;
    return true;
}

// Decimal digits only: strtoull would take a sign or spaces.
bool ReadSeed(const std::string& text, std::uint64_t& out) {
    // 20 digits is the length of 18446744073709551615, the largest 64-bit value. Empty text needs
    // its own test, since find_first_not_of finds nothing wrong in it.
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull reports overflow through errno and does not clear an older error, so errno is reset
    // first. 99999999999999999999 has 20 digits, passes the length test and is refused here; the
    // largest value itself is also what strtoull returns on overflow, so the result alone cannot
    // tell.
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE) return false;
    out = value;
    return true;
}

}  // namespace

// The defaults named in this text are set elsewhere: the 120 seconds in CommandLine::seconds, the
// sound in ChosenAudio, the data folder in DefaultDataDir. Change them together.
std::string Usage() {
    return "usage: canopy [--headless | --offscreen] [--seconds N] [--screenshot FILE] [--fallback-headless]\n"
           "              [--data-dir DIR] [--report FILE] [--report-start FILE] [--time-away SECONDS]\n"
           "              [--content DIR] [--seed N] [--audio openal|null|record] [--draw-screenshots-only]\n"
           "  (no mode)        play in a window until it is closed\n"
           "  --headless       run without a window, as fast as possible, in fixed 1/60 s frames\n"
           "  --offscreen      draw without a display (SDL's offscreen driver), in fixed 1/60 s frames\n"
           "  --seconds N      game seconds to run (default 120 headless and offscreen; a window runs\n"
           "                   until closed unless given); a run shorter than the loading goes on\n"
           "                   until the game has loaded, so its report shows the loaded world\n"
           "  --draw-screenshots-only  offscreen, draw only the frames that screenshots keep, so a\n"
           "                   long script plays about as fast as headless\n"
           "  --screenshot FILE  write the last frame as PNG before quitting (window or offscreen)\n"
           "  --fallback-headless  play headless when the window or OpenGL cannot start\n"
           "  --script FILE    play the input of a script (tap, press, wait, screenshot); without\n"
           "                   --seconds the run ends when the script is done\n"
           "  --data-dir DIR   where preferences and the save live (default: the user's data folder)\n"
           "  --report FILE    write a JSON summary of the world at the end\n"
           "  --report-start FILE  write the same summary as soon as the game has loaded\n"
           "  --time-away SECONDS  start the clock that many seconds after now, as if the player\n"
           "                   came back later: the saved world is advanced by the time away\n"
           "  --content DIR    the content folder (default: the one the program was built with)\n"
           "  --seed N         the random seed (0 to 2^64 - 1): one seed plays the same run again;\n"
           "                   without it the device picks one, logged as \"Random seed: N\"\n"
           "  --audio NAME     where the sound goes: openal (the sound card; the default in a window),\n"
           "                   null (silence; the default headless and offscreen) or record (kept,\n"
           "                   not heard); without a sound card openal plays silent\n";
}

// A variable that is set but empty counts as unset; joined as it is, it would give a path relative
// to the working directory. With only HOME=/home/me set, the result is
// /home/me/.local/share/Canopy.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "Canopy";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "Canopy";
    return std::filesystem::current_path() / "CanopyData";
}

// An explicit --audio wins in every mode, so a headless run can still ask for openal. The caller
// passes shownInWindow because the options alone cannot tell: with --fallback-headless a window
// may have been wanted and not had.
engine::AudioBackendKind ChosenAudio(const CommandLine& line, bool shownInWindow) {
    if (line.audio) return *line.audio;
    return shownInWindow ? engine::AudioBackendKind::OpenAl : engine::AudioBackendKind::Null;
}

// error is written just on the paths that return nothing. An option given twice keeps its last
// value: "--seconds 5 --seconds 9" runs 9. --help sets a flag and parsing goes on, so a wrong
// option beside it still gives an error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves the loop's own index forward, so the value is not read as an option on the next
        // turn. It takes the next argument whatever it looks like: "--report --headless" names a
        // report file "--headless". The pointer leads into args, and arg still refers to the
        // option itself.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--offscreen") {
            line.offscreen = true;
        } else if (arg == "--draw-screenshots-only") {
            line.drawScreenshotsOnly = true;
        } else if (arg == "--fallback-headless") {
            line.fallbackHeadless = true;
        } else if (arg == "--screenshot") {
            const std::string* text = value("--screenshot");
            if (!text) return std::nullopt;
            line.screenshotFile = *text;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--seconds") {
            const std::string* text = value("--seconds");
            if (!text) return std::nullopt;
            if (!ReadSeconds(*text, line.seconds)) {
                error = "--seconds needs a number of seconds, 0 or more: " + *text;
                return std::nullopt;
            }
            // Tells "--seconds 120" from the default of 120, which matters for a window run.
            line.secondsGiven = true;
        } else if (arg == "--data-dir") {
            const std::string* text = value("--data-dir");
            if (!text) return std::nullopt;
            line.dataDir = *text;
        } else if (arg == "--report") {
            const std::string* text = value("--report");
            if (!text) return std::nullopt;
            line.reportFile = *text;
        } else if (arg == "--report-start") {
            const std::string* text = value("--report-start");
            if (!text) return std::nullopt;
            line.reportStartFile = *text;
        } else if (arg == "--time-away") {
            const std::string* text = value("--time-away");
            if (!text) return std::nullopt;
            // ReadSeconds has to come first, as the comparison reads the value it stored. The
            // limit itself, 3153600000 seconds, is accepted; 1e12 is a valid number and is refused
            // by the second test.
            if (!ReadSeconds(*text, line.timeAway) || line.timeAway > MAX_TIME_AWAY_SECONDS) {
                error = "--time-away needs a number of seconds from 0 to a century: " + *text;
                return std::nullopt;
            }
        } else if (arg == "--script") {
            const std::string* text = value("--script");
            if (!text) return std::nullopt;
            line.scriptFile = *text;
        } else if (arg == "--seed") {
            const std::string* text = value("--seed");
            if (!text) return std::nullopt;
            std::uint64_t seed = 0;
            if (!ReadSeed(*text, seed)) {
                error = "--seed needs a whole number from 0 to 18446744073709551615: " + *text;
                return std::nullopt;
            }
            // Stored only after a good read, so "--seed 0" is a given seed of 0 and differs from
            // no seed at all.
            line.seed = seed;
        } else if (arg == "--audio") {
            const std::string* text = value("--audio");
            if (!text) return std::nullopt;
            // An unknown name leaves the optional empty, which is what the next test looks for.
            line.audio = engine::AudioBackendKindFromName(*text);
            if (!line.audio) {
                error = "--audio needs openal, null or record: " + *text;
                return std::nullopt;
            }
        } else if (arg == "--content") {
            const std::string* text = value("--content");
            if (!text) return std::nullopt;
            line.contentDir = *text;
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    // From here on the whole line has been read, so these checks see the final flags.
    if (line.headless && line.offscreen) {
        error = "--headless and --offscreen exclude each other";
        return std::nullopt;
    }
    if (line.drawScreenshotsOnly && !line.offscreen) {
        error = "--draw-screenshots-only needs --offscreen";
        return std::nullopt;
    }
    // Only an explicit --headless is refused; whether --fallback-headless will be used is not
    // known yet.
    if (line.headless && !line.screenshotFile.empty()) {
        error = "--screenshot needs frames that are drawn: use --offscreen or the window";
        return std::nullopt;
    }
    // --fallback-headless does not count as headless here: a script needs one of the two modes
    // named outright.
    if (!line.scriptFile.empty() && !line.headless && !line.offscreen) {
        error = "--script plays fixed frames: use --headless or --offscreen";
        return std::nullopt;
    }
    // Looked up last and only when needed, so --data-dir keeps the environment out of it. An empty
    // value for --data-dir ends up here too.
    if (line.dataDir.empty()) line.dataDir = DefaultDataDir();
    return line;
}

}  // namespace canopy::app
