#include "engine/input/InputScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<float> ReadSeconds(const std::string& text) {
    try {
        std::size_t used = 0;
        const float seconds = std::stof(text, &used);
        if (used != text.size() || !std::isfinite(seconds) || seconds < 0.0f) return std::nullopt;
        return seconds;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// "STEPS X Y", three finite numbers.
bool ReadWheel(const std::string& text, float& steps, Vector2& point) {
    std::istringstream in(text);
    std::string rest;
    if (!(in >> steps >> point.x >> point.y) || (in >> rest)) return false;
    return std::isfinite(steps) && std::isfinite(point.x) && std::isfinite(point.y);
}

// A long text cut to what a message should quote.
std::string Quoted(const std::string& text) {
    if (text.size() <= InputScript::QUOTED_BYTES) return text;
    return text.substr(0, InputScript::QUOTED_BYTES) + "...";
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& source, std::string& error) {
    InputScript script;
    script.source = source;
    std::istringstream lines(text);
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        const auto fail = [&](const std::string& what) {
            error = source + " line " + std::to_string(number) + ": " + what;
            return std::nullopt;
        };
        if (raw.size() > MAX_LINE_BYTES)
            return fail("the line is " + std::to_string(raw.size()) + " bytes long, more than " +
                        std::to_string(MAX_LINE_BYTES) + ": '" + Quoted(raw) + "'");
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        const auto space = line.find_first_of(" \t");
        const std::string word = line.substr(0, space);
        const std::string argument = space == std::string::npos ? std::string() : Trim(line.substr(space));
        Command command;
        command.line = number;
        command.argument = argument;
        if (word == "tap") {
            command.kind = Kind::Tap;
        } else if (word == "press") {
            command.kind = Kind::Press;
        } else if (word == "screenshot") {
            command.kind = Kind::Screenshot;
        } else if (word == "wait") {
            command.kind = Kind::Wait;
            const auto seconds = ReadSeconds(argument);
            if (!seconds) return fail("wait needs a number of seconds, 0 or more: '" + Quoted(argument) + "'");
            command.seconds = *seconds;
        } else if (word == "wheel") {
            command.kind = Kind::Wheel;
            if (!ReadWheel(argument, command.steps, command.point))
                return fail("wheel needs steps and a screen point: '" + Quoted(argument) + "'");
        } else {
            return fail("unknown command '" + Quoted(word) + "' (tap, press, wait, wheel, screenshot)");
        }
        if (command.argument.empty()) return fail(word + " needs " + (word == "screenshot" ? "a file" : "an object"));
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
    return Parse(text.str(), file.string(), error);
}

bool InputScript::HasScreenshots() const {
    for (const Command& command : commands)
        if (command.kind == Kind::Screenshot) return true;
    return false;
}

void InputScript::Start(ScriptedInput& scripted, ScreenLocator screenLocator, Screenshot takeScreenshot) {
    input = &scripted;
    locator = std::move(screenLocator);
    screenshot = std::move(takeScreenshot);
    next = 0;
    error.clear();
}

void InputScript::BeforeFrame() {
    if (!input || Failed() || screenshotDue || !input->IsDone() || next >= commands.size()) return;
    Begin(commands[next++]);
}

void InputScript::Begin(const Command& command) {
    switch (command.kind) {
        case Kind::Wait: input->Wait(command.seconds); return;
        case Kind::Screenshot: screenshotDue = command; return;
        case Kind::Wheel: input->Wheel(command.point, command.steps); return;
        case Kind::Tap:
        case Kind::Press: break;
    }
    SceneObject* object = input->FindObject(command.argument);
    if (!object) return Fail(command, "no object '" + command.argument + "' in the loaded scenes");
    if (command.kind == Kind::Press) {
        if (!locator || !locator(*object)) return Fail(command, "'" + command.argument + "' is no shown UI element");
    } else if (!object->ActiveInHierarchy()) {
        return Fail(command, "'" + command.argument + "' is not active");
    }
    input->Tap(command.argument);
}

void InputScript::AfterFrame() {
    if (!screenshotDue) return;
    const Command command = *screenshotDue;
    screenshotDue.reset();
    if (!screenshot || !screenshot(command.argument)) Fail(command, "cannot write the screenshot " + command.argument);
}

void InputScript::Fail(const Command& command, const std::string& what) {
    error = source + " line " + std::to_string(command.line) + ": " + what;
    next = commands.size();
    if (input) input->Clear();
}

}  // namespace engine
