/*
 * Reads a text script with one command per line and plays it through a ScriptedInput. Load hands
 * the file's text to Parse, which has ReadCommand check each command, so a malformed line is
 * refused before anything plays. After Start, BeforeFrame begins at most one command per call,
 * once the previous one is done, and AfterFrame takes a screenshot that is due. Objects are looked
 * up only when their command begins. The first failure records a message with the line number and
 * ends the script.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

std::string Trim(const std::string& text) {
    // The carriage return counts as blank because files are read in binary mode, where lines
    // ending in CR LF keep it.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<float> ReadSeconds(const std::string& text) {
    try {
        std::size_t used = 0;
        const float seconds = std::stof(text, &used);
        // stof stops at the first character it cannot use, so the count of used characters is what
        // refuses "2s". Empty or out-of-range text throws and ends in the catch below.
        if (used != text.size() || !std::isfinite(seconds) || seconds < 0.0f) return std::nullopt;
        return seconds;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Exactly that many finite numbers, separated by blanks.
std::optional<std::vector<float>> ReadNumbers(const std::string& text, std::size_t count) {
    std::istringstream in(text);
    std::vector<float> numbers(count);
    for (float& number : numbers)
        if (!(in >> number) || !std::isfinite(number)) return std::nullopt;
    std::string rest;
    // Anything left over means a wrong count or a stray suffix: "10 20 30" and "10 20px" both fail
    // when two numbers are asked for.
    if (in >> rest) return std::nullopt;
    return numbers;
}

// A long text cut to what a message should quote.
std::string Quoted(const std::string& text) {
    if (text.size() <= InputScript::QUOTED_BYTES) return text;
    return text.substr(0, InputScript::QUOTED_BYTES) + "...";
}

// Fills the command from its word and argument; the problem, if any.
std::string ReadCommand(const std::string& word, const std::string& argument, InputScript::Command& command) {
    using Kind = InputScript::Kind;
    const auto numbers = [&](std::size_t count) { return ReadNumbers(argument, count); };
    // Tests only for zero or more; pinch uses it for its distances as well.
    const auto seconds = [](float value) { return value >= 0.0f; };
    if (word == "tap") {
        // Two numbers make a screen point; any other text is an object name, blanks included. So
        // "tap 100 200" is a point, while "tap 100" looks for an object called 100.
        if (const auto at = numbers(2)) {
            command.kind = Kind::TapAt;
            command.point = {(*at)[0], (*at)[1]};
            return {};
        }
        command.kind = Kind::Tap;
        // Parse has already stored the whole argument as the name, so only an empty one is a
        // problem here.
        return argument.empty() ? "tap needs an object or a screen point" : "";
    }
    if (word == "tap-if-shown") {
        command.kind = Kind::TapIfShown;
        return argument.empty() ? "tap-if-shown needs an object" : "";
    }
    if (word == "press" || word == "press-if-shown" || word == "screenshot") {
        command.kind = word == "press" ? Kind::Press : word == "screenshot" ? Kind::Screenshot : Kind::PressIfShown;
        if (argument.empty()) return word + " needs " + (word == "screenshot" ? "a file" : "an object");
        return {};
    }
    if (word == "wait") {
        // Tested before the number, as "game" would fail as a count of seconds.
        if (argument == "game") {
            command.kind = Kind::WaitGame;
            return {};
        }
        command.kind = Kind::Wait;
        const auto value = ReadSeconds(argument);
        if (!value) return "wait needs a number of seconds, 0 or more, or 'game': '" + Quoted(argument) + "'";
        command.seconds = *value;
        return {};
    }
    if (word == "key") {
        command.kind = Kind::Key;
        return argument.empty() || argument.find_first_of(" \t") != std::string::npos ? "key needs one key name" : "";
    }
    if (word == "wheel") {
        command.kind = Kind::Wheel;
        const auto values = numbers(3);
        if (!values) return "wheel needs steps and a screen point: '" + Quoted(argument) + "'";
        // The steps come first and may be negative: "wheel -2 400 300" turns -2 steps at the point
        // (400, 300).
        command.steps = (*values)[0];
        command.point = {(*values)[1], (*values)[2]};
        return {};
    }
    if (word == "hold") {
        command.kind = Kind::Hold;
        // "hold 400 300 1.5" is a point and 1.5 seconds. With a negative time it falls through to
        // the object form, which refuses it for having three words.
        if (const auto values = numbers(3); values && seconds((*values)[2])) {
            command.point = {(*values)[0], (*values)[1]};
            command.seconds = (*values)[2];
            return {};
        }
        // Or on an object, for seconds.
        std::istringstream words(argument);
        std::string object, time, rest;
        // Exactly two words are allowed, so an object whose name holds a blank cannot be held this
        // way.
        const auto timeValue = (words >> object >> time) && !(words >> rest) ? ReadSeconds(time) : std::nullopt;
        // A name that reads as a number is refused: "hold 400 2" is more likely a point with a
        // number left out than an object called 400.
        if (!timeValue || ReadNumbers(object, 1))
            return "hold needs a screen point and seconds, or an object and seconds: '" + Quoted(argument) + "'";
        command.kind = Kind::HoldObject;
        // Replaces the whole argument Parse stored, which still has the seconds in it.
        command.argument = object;
        command.seconds = *timeValue;
        return {};
    }
    if (word == "drag") {
        command.kind = Kind::Drag;
        if (const auto values = numbers(5); values && seconds((*values)[4])) {
            command.point = {(*values)[0], (*values)[1]};
            command.to = {(*values)[2], (*values)[3]};
            command.seconds = (*values)[4];
            return {};
        }
        // Or from the centre of one shown object to the centre of another.
        std::istringstream words(argument);
        std::string from, to, time, rest;
        const auto timeValue = (words >> from >> to >> time) && !(words >> rest) ? ReadSeconds(time) : std::nullopt;
        if (!timeValue || ReadNumbers(from, 1) || ReadNumbers(to, 1))
            return "drag needs two screen points and seconds, or two objects and seconds: '" + Quoted(argument) + "'";
        command.argument = from;
        // A filled toObject is what tells Begin that this drag runs between objects rather than
        // points.
        command.toObject = to;
        command.seconds = *timeValue;
        return {};
    }
    if (word == "pinch") {
        command.kind = Kind::Pinch;
        const auto values = numbers(5);
        if (!values || !seconds((*values)[2]) || !seconds((*values)[3]) || !seconds((*values)[4]))
            return "pinch needs a screen point, two distances and seconds: '" + Quoted(argument) + "'";
        command.point = {(*values)[0], (*values)[1]};
        command.fromDistance = (*values)[2];
        command.toDistance = (*values)[3];
        command.seconds = (*values)[4];
        return {};
    }
    return "unknown command '" + Quoted(word) + "' (tap, tap-if-shown, press, press-if-shown, hold, drag, pinch, wait, wheel, key, screenshot)";
}

}  // namespace

// All or nothing: the first bad line sets the error and returns no script, even if earlier lines
// were fine. A text with only blank lines and comments gives a valid script without commands.
std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& source, std::string& error) {
    InputScript script;
    script.source = source;
    std::istringstream lines(text);
    std::string raw;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // file.
    for (int number = 1; std::getline(lines, raw); ++number) {
        const auto fail = [&](const std::string& what) {
            error = source + " line " + std::to_string(number) + ": " + what;
            return std::nullopt;
        };
        // Checked on the raw line, so overlong comments and runs of blanks are refused as well.
        if (raw.size() > MAX_LINE_BYTES)
            return fail("the line is " + std::to_string(raw.size()) + " bytes long, more than " +
                        std::to_string(MAX_LINE_BYTES) + ": '" + Quoted(raw) + "'");
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        const auto space = line.find_first_of(" \t");
        const std::string word = line.substr(0, space);
        // The cut starts at the blank and Trim removes the rest: "wait   2" gives the word "wait"
        // and the argument "2".
        const std::string argument = space == std::string::npos ? std::string() : Trim(line.substr(space));
        Command command;
        command.line = number;
        command.argument = argument;
        const std::string problem = ReadCommand(word, argument, command);
        if (!problem.empty()) return fail(problem);
        script.commands.push_back(std::move(command));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code folderError;
    // A folder opens as an empty stream: it would play as an empty script.
    if (std::filesystem::is_directory(file, folderError)) {
        error = "the script " + file.string() + " is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The path serves as the source name, so messages from parsing and playing both point to the
    // file.
    return Parse(text.str(), file.string(), error);
}

bool InputScript::HasScreenshots() const {
    return std::any_of(commands.begin(), commands.end(), [](const Command& c) { return c.kind == Kind::Screenshot; });
}

bool InputScript::WaitsForGame() const {
    return std::any_of(commands.begin(), commands.end(), [](const Command& c) { return c.kind == Kind::WaitGame; });
}

// Keeps a pointer to the scripted input, which must outlive the playing. Calling it again plays
// the commands from the first one and clears an earlier error.
void InputScript::Start(ScriptedInput& scripted, ScreenLocator screenLocator, Screenshot takeScreenshot,
                        GameReady ready) {
    input = &scripted;
    locator = std::move(screenLocator);
    screenshot = std::move(takeScreenshot);
    gameReady = std::move(ready);
    waitingForGame = false;
    next = 0;
    error.clear();
}

void InputScript::BeforeFrame() {
    // Without a readiness test the game counts as ready.
    if (waitingForGame && (!gameReady || gameReady())) waitingForGame = false;
    // A due screenshot blocks the next command until AfterFrame has taken it, so that command
    // cannot change what the picture shows.
    if (!input || Failed() || screenshotDue || waitingForGame || !input->IsDone() || next >= commands.size()) return;
    // The index moves on before the command runs, so a Fail inside Begin can set it to the end
    // without being overwritten.
    Begin(commands[next++]);
}

void InputScript::Begin(const Command& command) {
    // Cases that return need no further checks here. Tap, HoldObject and Press break out to the
    // shared object lookup below.
    switch (command.kind) {
        case Kind::Wait: input->Wait(command.seconds); return;
        case Kind::Screenshot: screenshotDue = command; return;
        case Kind::Wheel: input->Wheel(command.point, command.steps); return;
        case Kind::Key: input->Key(command.argument); return;
        // Waits only if there is a test and it says no; otherwise the next BeforeFrame goes
        // straight on.
        case Kind::WaitGame: waitingForGame = gameReady && !gameReady(); return;
        case Kind::TapAt: input->TapAt(command.point); return;
        case Kind::Hold: input->LongTapAt(command.point, command.seconds); return;
        case Kind::Drag:
            if (command.toObject.empty()) return input->Drag(command.point, command.to, command.seconds);
            return BeginObjectDrag(command);
        case Kind::Pinch: input->Pinch(command.point, command.fromDistance, command.toDistance, command.seconds); return;
        case Kind::PressIfShown: return PressIfShown(command);
        case Kind::TapIfShown: return TapIfShown(command);
        case Kind::Tap:
        case Kind::HoldObject:
        case Kind::Press: break;
    }
    SceneObject* object = input->FindObject(command.argument);
    if (!object) return Fail(command, "no object '" + command.argument + "' in the loaded scenes");
    if (command.kind == Kind::Press) {
        // Press asks the locator whether the object is shown, so without a locator each press
        // fails.
        if (!locator || !locator(*object)) return Fail(command, "'" + command.argument + "' is no shown UI element");
    } else if (!object->ActiveInHierarchy()) {
        return Fail(command, "'" + command.argument + "' is not active");
    } else if (input->HasProjector() && !input->ScreenPointOf(*object)) {
        return Fail(command, "'" + command.argument + "' is not on screen");
    }
    if (command.kind == Kind::HoldObject) return input->LongTap(command.argument, command.seconds);
    input->Tap(command.argument);
}

// Makes the same test as Press, but an object that is missing or not shown skips the command
// instead of ending the script.
void InputScript::PressIfShown(const Command& command) {
    SceneObject* object = input->FindObject(command.argument);
    if (object && locator && locator(*object)) input->Tap(command.argument);
}

// The lenient form of Tap: a missing, inactive or off-screen object is passed over without an
// error.
void InputScript::TapIfShown(const Command& command) {
    SceneObject* object = input->FindObject(command.argument);
    if (!object || !object->ActiveInHierarchy()) return;
    if (input->HasProjector() && !input->ScreenPointOf(*object)) return;
    input->Tap(command.argument);
}

// Asks the locator first and falls back to the projector for an active object. Unlike a tap, a
// drag needs real coordinates, so having neither is a failure. The failure is already recorded
// when nothing is returned.
std::optional<Vector2> InputScript::ShownPointOf(const Command& command, const std::string& name) {
    SceneObject* object = input->FindObject(name);
    if (!object) {
        Fail(command, "no object '" + name + "' in the loaded scenes");
        return std::nullopt;
    }
    std::optional<Vector2> point = locator ? locator(*object) : std::nullopt;
    if (!point && object->ActiveInHierarchy() && input->HasProjector()) point = input->ScreenPointOf(*object);
    if (!point) Fail(command, "'" + name + "' is not on screen");
    return point;
}

void InputScript::BeginObjectDrag(const Command& command) {
    const std::optional<Vector2> from = ShownPointOf(command, command.argument);
    if (!from) return;
    // Both ends are found before the drag begins, so a missing target fails without a finger going
    // down. The points are fixed from then on, even if the objects move.
    const std::optional<Vector2> to = ShownPointOf(command, command.toObject);
    if (!to) return;
    input->Drag(*from, *to, command.seconds);
}

void InputScript::AfterFrame() {
    if (!screenshotDue) return;
    // Copied out and cleared first, so the request is handled once and the script can go on at the
    // next BeforeFrame.
    const Command command = *screenshotDue;
    screenshotDue.reset();
    if (!screenshot || !screenshot(command.argument)) Fail(command, "cannot write the screenshot " + command.argument);
}

void InputScript::Fail(const Command& command, const std::string& what) {
    error = source + " line " + std::to_string(command.line) + ": " + what;
    // Jumping to the end keeps BeforeFrame from beginning any later command.
    next = commands.size();
    if (input) input->Clear();
}

}  // namespace engine
