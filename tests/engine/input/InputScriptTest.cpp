/*
 * Parses short text scripts into input commands and plays them against a live scene. The parser
 * gives each command its kind, arguments and source line, or fails with a message naming the
 * source and line. The run fixture joins a test runtime, a gesture recognizer and a ScriptedInput,
 * so a line goes from the script to the input, on to the recognizer, and comes back to the test as
 * a gesture. Each frame keeps one order: BeforeFrame, the input's step, the runtime's frame,
 * AfterFrame. A line that cannot be carried out stops the script and leaves its reason in Error.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/GestureRecognizer.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/SceneObject.h"
#include "support/TestRuntime.h"

namespace {

using engine::InputScript;

TEST(InputScriptParse, ReadsEachCommandAndSkipsCommentsAndBlankLines) {
    std::string error;
    const auto script = InputScript::Parse("# a comment\n\ntap Area1/Rock\n  wait 2.5  \npress UI/Start\nscreenshot a b.png\n",
                                           "road.script", error);
    ASSERT_TRUE(script) << error;
    const auto& commands = script->Commands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, InputScript::Kind::Tap);
    EXPECT_EQ(commands[0].argument, "Area1/Rock");
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].kind, InputScript::Kind::Wait);
    EXPECT_FLOAT_EQ(commands[1].seconds, 2.5f);
    EXPECT_EQ(commands[2].kind, InputScript::Kind::Press);
    // The argument is the rest of the line, so a space inside a file name survives.
    EXPECT_EQ(commands[3].argument, "a b.png");
    EXPECT_TRUE(script->HasScreenshots());
}

TEST(InputScriptParse, ReadsPointsDragsPinchesHoldsAndTheWaitForTheGame) {
    std::string error;
    // The words after a command choose its form: tap with two numbers is TapAt and with a name is
    // Tap, while wait takes either seconds or the word game.
    const auto script = InputScript::Parse(
        "tap 270 480\nhold 10 20 2.5\ndrag 1 2 3 4 0.5\npinch 270 480 100 300 0.75\nwait game\ntap Rock\n", "s", error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->Commands();
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].kind, InputScript::Kind::TapAt);
    EXPECT_EQ(c[0].point, engine::Vector2(270, 480));
    EXPECT_EQ(c[1].kind, InputScript::Kind::Hold);
    EXPECT_EQ(c[1].point, engine::Vector2(10, 20));
    EXPECT_FLOAT_EQ(c[1].seconds, 2.5f);
    EXPECT_EQ(c[2].kind, InputScript::Kind::Drag);
    EXPECT_EQ(c[2].point, engine::Vector2(1, 2));
    EXPECT_EQ(c[2].to, engine::Vector2(3, 4));
    EXPECT_FLOAT_EQ(c[2].seconds, 0.5f);
    EXPECT_EQ(c[3].kind, InputScript::Kind::Pinch);
    EXPECT_FLOAT_EQ(c[3].fromDistance, 100.0f);
    EXPECT_FLOAT_EQ(c[3].toDistance, 300.0f);
    EXPECT_FLOAT_EQ(c[3].seconds, 0.75f);
    EXPECT_EQ(c[4].kind, InputScript::Kind::WaitGame);
    EXPECT_EQ(c[5].kind, InputScript::Kind::Tap);
    EXPECT_TRUE(script->WaitsForGame());
    EXPECT_FALSE(InputScript::Parse("tap Rock\n", "s", error)->WaitsForGame());
}

TEST(InputScriptParse, MalformedLinesFailNamingTheSourceAndLine) {
    // Each text is paired with the start of the message it must give. A number has to be whole and
    // not negative, so soon, -1 and 1x fail alike. The short hold message is also the beginning of
    // the longer one, so the first two hold rows would accept either wording.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\njump Rock\n", "s line 2: unknown command 'jump'"},
        {"wait\n", "s line 1: wait needs a number of seconds"},
        {"wait soon\n", "s line 1: wait needs a number of seconds"},
        {"wait -1\n", "s line 1: wait needs a number of seconds"},
        {"wait 1x\n", "s line 1: wait needs a number of seconds"},
        {"tap\n", "s line 1: tap needs an object"},
        {"screenshot   \n", "s line 1: screenshot needs a file"},
        {"wheel 3\n", "s line 1: wheel needs steps and a screen point"},
        {"wheel 3 10 y\n", "s line 1: wheel needs steps and a screen point"},
        {"wheel 3 10 20 30\n", "s line 1: wheel needs steps and a screen point"},
        {"hold 10 20\n", "s line 1: hold needs a screen point and seconds"},
        {"hold 10 20 -1\n", "s line 1: hold needs a screen point and seconds"},
        {"hold Rock\n", "s line 1: hold needs a screen point and seconds, or an object and seconds"},
        {"hold Rock -1\n", "s line 1: hold needs a screen point and seconds, or an object and seconds"},
        {"drag 1 2 3 4\n", "s line 1: drag needs two screen points and seconds"},
        {"drag 1 2 3 4 x\n", "s line 1: drag needs two screen points and seconds"},
        {"pinch 1 2 3 4\n", "s line 1: pinch needs a screen point, two distances and seconds"},
        {"pinch 1 2 -3 4 1\n", "s line 1: pinch needs a screen point, two distances and seconds"},
        {"wait games\n", "s line 1: wait needs a number of seconds"},
        {"key\n", "s line 1: key needs one key name"},
        {"key F1 F2\n", "s line 1: key needs one key name"},
    };
    for (const auto& [text, message] : cases) {
        // A fresh string for each case keeps the message of the row before from satisfying the
        // check.
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, "s", error)) << text;
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // starts-with test. The rest of the message is free to vary.
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
}

TEST(InputScriptParse, AMissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/road.script", error));
    // The message has to carry the path, since there is no line number to name when nothing could
    // be read.
    EXPECT_NE(error.find("/nonexistent/road.script"), std::string::npos);
}

TEST(InputScriptParse, ALineLongerThanTheLimitIsReportedByNumberAndCut) {
    // A long command, a long comment and a long blank line: each is refused before it is read.
    const std::string tooLong(InputScript::MAX_LINE_BYTES + 1, 'x');
    // With a limit of 4096 the three lines are 4101, 4099 and 4097 bytes long. A comment or a
    // blank line gets no exemption from the limit.
    for (const std::string& line : {"tap " + tooLong, "# " + tooLong, std::string(InputScript::MAX_LINE_BYTES + 1, ' ')}) {
        std::string error;
        // The long line stands between two good ones, so the reported number 2 has to come from
        // counting.
        EXPECT_FALSE(InputScript::Parse("wait 1\n" + line + "\nwait 2\n", "s", error));
        EXPECT_EQ(error.rfind("s line 2: the line is " + std::to_string(line.size()) + " bytes long, more than 4096", 0), 0u)
            << error.substr(0, 200);
        EXPECT_LT(error.size(), 200u) << "the line is cut in the message";
    }
    std::string error;
    // The four bytes of the command and its space plus 4092 letters make 4096. The newline is not
    // part of the length.
    const std::string longest = "tap " + std::string(InputScript::MAX_LINE_BYTES - 4, 'r');
    EXPECT_TRUE(InputScript::Parse(longest + "\n", "s", error)) << "a line of exactly the limit is read";
}

TEST(InputScriptParse, AFolderIsNoScript) {
    testing_support::TempFolder folder;
    std::string error;
    // The path exists here, so the message must tell a folder apart from a missing file as well as
    // name it.
    EXPECT_FALSE(InputScript::Load(folder.Path(), error));
    EXPECT_NE(error.find(folder.Path().string()), std::string::npos) << error;
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
}

// Gives each run test a scene with one object, Rock, and records the names of tapped objects and
// the screenshots asked for. Tests that need more objects, listeners or a screen locator add them
// before calling Run.
class InputScriptRunTest : public ::testing::Test {
protected:
    InputScriptRunTest() : input(gestures, t.runtime->Scenes()) {
        t.runtime->Scenes().CreateScene("Main");
        rock = engine::SceneObject::Create("Rock");
        // With double taps not looked for, the taps recorded here do not depend on how closely two
        // of them follow each other.
        gestures.Settings().detectDoubleTap = false;
        gestures.Subscribe(engine::GestureKind::SimpleTap, [this](const engine::Gesture& g) {
            // Only taps that picked an object are kept, so a tap on bare screen leaves this list
            // empty.
            if (g.PickedObject()) tapped.push_back(g.PickedObject()->Name());
        });
    }
    // Starts the script and plays it until it is done or the frames run out. The default of 120
    // frames is two seconds of script time, and the cap keeps a script that never finishes from
    // hanging the test. Every call goes through Start again, also for a script that has run
    // before.
    void Run(InputScript& script, int frames = 120, InputScript::GameReady ready = nullptr) {
        script.Start(
            input, locator,
            [this](const std::filesystem::path& file) {
                // The shot is listed before the answer is given, so a refused one is recorded too.
                shots.push_back(file.string());
                // A false answer tells the script that the file could not be written. One fixed
                // name is set aside to bring that about.
                return file.string() != "unwritable.png";
            },
            std::move(ready));
        for (int i = 0; i < frames && !script.IsDone(); ++i) {
            // BeforeFrame has to precede the input's step, so that what a line asks for is played
            // in the same frame. AfterFrame follows once the runtime has finished that frame.
            script.BeforeFrame();
            input.Step(1.0f / 60.0f);
            t.runtime->RunFrame(1.0f / 60.0f);
            script.AfterFrame();
        }
    }

    // Members are built in the order they are declared, and the input is given the recognizer and
    // the runtime's scenes, so both have to stand above it.
    testing_support::TestRuntime t;
    engine::GestureRecognizer gestures;
    engine::ScriptedInput input;
    engine::SceneObject* rock = nullptr;
    std::vector<std::string> tapped;
    std::vector<std::string> shots;
    // Answers where an object is on screen, or nothing when it is not shown. It stays unset unless
    // a test assigns it, which must happen before Run hands it to Start.
    InputScript::ScreenLocator locator;
};

TEST_F(InputScriptRunTest, TapsReachTheNamedObjectAndScreenshotsAreTaken) {
    std::string error;
    // The wait of 0.1 seconds takes about six frames, far inside the 120 that Run allows. No
    // projector is set, so the tap goes to Rock itself and not by way of a screen point.
    auto script = InputScript::Parse("tap Rock\nwait 0.1\nscreenshot shot.png\n", "s", error);
    ASSERT_TRUE(script);
    Run(*script);
    EXPECT_TRUE(script->IsDone());
    EXPECT_FALSE(script->Failed()) << script->Error();
    EXPECT_EQ(tapped, std::vector<std::string>{"Rock"});
    EXPECT_EQ(shots, std::vector<std::string>{"shot.png"});
}

TEST_F(InputScriptRunTest, AWheelTurnsAtItsScreenPoint) {
    std::vector<engine::Gesture> wheels;
    gestures.Subscribe(engine::GestureKind::Wheel, [&](const engine::Gesture& g) { wheels.push_back(g); });
    std::string error;
    // The steps come first and the point after them. The steps arrive as the vertical wheel delta
    // with sign and fraction kept.
    auto script = InputScript::Parse("wheel -2.5 270 200\n", "s", error);
    ASSERT_TRUE(script) << error;
    Run(*script);
    EXPECT_FALSE(script->Failed()) << script->Error();
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_FLOAT_EQ(wheels[0].wheelDelta.y, -2.5f);
    EXPECT_EQ(wheels[0].position, engine::Vector2(270.0f, 200.0f));
}

TEST_F(InputScriptRunTest, AKeyLineIsSeenByTheNextFrameOnly) {
    // Key lines are sent to the keyboard given here, the same device that the checks below read.
    input.SetKeyboard(engine::Keyboard::Device());
    std::string error;
    auto script = InputScript::Parse("key F1\n", "s", error);
    ASSERT_TRUE(script) << error;
    // The frames are driven by hand because the test has to look at the keyboard between two of
    // them, which Run does not allow. No screenshot line is played, so no screenshot callback is
    // needed.
    script->Start(input, locator, nullptr);
    script->BeforeFrame();
    input.Step(1.0f / 60.0f);
    t.runtime->RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(engine::Keyboard::Device().WentDown("f1")) << "SDL's name, in either case";
    EXPECT_TRUE(script->IsDone());
    // This frame runs without the script or the input, and the press must be over by itself.
    t.runtime->RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(engine::Keyboard::Device().WentDown("F1")) << "one press, one frame";
}

TEST_F(InputScriptRunTest, DragsPinchesHoldsAndTapsAtPointsReachTheRecognizer) {
    std::vector<engine::GestureKind> kinds;
    for (auto kind : {engine::GestureKind::DragEnd, engine::GestureKind::PinchEnd, engine::GestureKind::LongTap})
        gestures.Subscribe(kind, [&kinds](const engine::Gesture& g) { kinds.push_back(g.kind); });
    std::vector<engine::Vector2> taps;
    gestures.Subscribe(engine::GestureKind::SimpleTap, [&taps](const engine::Gesture& g) { taps.push_back(g.position); });
    std::string error;
    // The three timed lines last 0.2, 0.2 and 0.8 seconds, 1.2 in all or about 72 frames, which
    // leaves room for the tap within the 120 of Run.
    auto script = InputScript::Parse("drag 10 10 200 10 0.2\npinch 270 480 100 300 0.2\nhold 50 50 0.8\ntap 30 40\n", "s", error);
    ASSERT_TRUE(script) << error;
    Run(*script);
    EXPECT_FALSE(script->Failed()) << script->Error();
    EXPECT_TRUE(script->IsDone());
    // The pinching fingers end drags of their own too.
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), engine::GestureKind::DragEnd);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), engine::GestureKind::PinchEnd), 1);
    EXPECT_EQ(kinds.back(), engine::GestureKind::LongTap);
    // Only the last line gives a simple tap. The drag, the pinch and the hold must not be taken
    // for one when their fingers lift.
    EXPECT_EQ(taps, std::vector<engine::Vector2>{engine::Vector2(30, 40)});
}

TEST_F(InputScriptRunTest, AHoldOnANamedObjectLongTapsIt) {
    std::vector<std::string> held;
    gestures.Subscribe(engine::GestureKind::LongTap, [&held](const engine::Gesture& g) {
        if (g.PickedObject()) held.push_back(g.PickedObject()->Name());
    });
    std::string error;
    // The second hold names nothing in the scene. Names are looked up when their line is reached,
    // so the script parses and the first hold is played before the second one fails.
    auto script = InputScript::Parse("hold Rock 0.8\nhold Nowhere 0.8\n", "s", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->Commands()[0].kind, InputScript::Kind::HoldObject);
    EXPECT_FLOAT_EQ(script->Commands()[0].seconds, 0.8f);
    Run(*script);
    EXPECT_EQ(held, std::vector<std::string>{"Rock"});
    EXPECT_NE(script->Error().find("s line 2: no object 'Nowhere'"), std::string::npos) << script->Error();
}

TEST_F(InputScriptRunTest, ADragMayRunFromTheCentreOfOneShownObjectToAnother) {
    engine::SceneObject::Create("Tile");
    engine::SceneObject::Create("Hidden");
    // Tile and Rock have screen points, while Hidden is in the scene but gets none. That separates
    // an object that is not shown from one that does not exist.
    locator = [](engine::SceneObject& object) -> std::optional<engine::Vector2> {
        if (object.Name() == "Tile") return engine::Vector2(40, 60);
        if (object.Name() == "Rock") return engine::Vector2(40, 400);
        return std::nullopt;
    };
    std::vector<engine::Gesture> drags;
    for (auto kind : {engine::GestureKind::DragStart, engine::GestureKind::DragEnd})
        gestures.Subscribe(kind, [&drags](const engine::Gesture& g) { drags.push_back(g); });
    std::string error;
    auto script = InputScript::Parse("drag Tile Rock 0.3\n", "s", error);
    ASSERT_TRUE(script) << error;
    Run(*script);
    EXPECT_FALSE(script->Failed()) << script->Error();
    // The drag must be one unbroken movement: one start at Tile's point and one end at Rock's.
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[0].startPosition, engine::Vector2(40, 60));
    EXPECT_EQ(drags[1].position, engine::Vector2(40, 400));

    // A null message marks a text that must already fail to parse. The other two parse, because
    // whether an object exists or is shown is only known when the line runs.
    const std::pair<const char*, const char*> failures[] = {
        {"drag Tile Boulder 0.3\n", "s line 1: no object 'Boulder'"},
        {"drag Hidden Rock 0.3\n", "s line 1: 'Hidden' is not on screen"},
        {"drag Tile Rock soon\n", nullptr},
    };
    for (const auto& [text, message] : failures) {
        // The drag that worked above, or the case before, has left gestures here that would spoil
        // the check for none.
        drags.clear();
        auto failing = InputScript::Parse(text, "s", error);
        if (!message) {
            EXPECT_FALSE(failing) << text;
            continue;
        }
        ASSERT_TRUE(failing) << error;
        Run(*failing);
        EXPECT_EQ(failing->Error().rfind(message, 0), 0u) << failing->Error();
        // In the first case the starting object is fine and only the target is missing. Both ends
        // must therefore be found before the finger goes down, or a drag would have begun.
        EXPECT_TRUE(drags.empty()) << text;
    }
}

TEST_F(InputScriptRunTest, WaitGameHoldsTheLinesAfterItUntilTheGameIsReady) {
    bool ready = false;
    std::string error;
    auto script = InputScript::Parse("wait game\ntap Rock\n", "s", error);
    ASSERT_TRUE(script);
    // Sixty frames are one second of waiting. The flag is captured by reference, so the test can
    // make the game ready later without a new callback.
    Run(*script, 60, [&ready] { return ready; });
    EXPECT_FALSE(script->IsDone());
    EXPECT_TRUE(tapped.empty());
    ready = true;
    Run(*script, 120, [&ready] { return ready; });
    EXPECT_TRUE(script->IsDone());
    EXPECT_EQ(tapped, std::vector<std::string>{"Rock"});
}

TEST_F(InputScriptRunTest, AWorldObjectOffScreenFailsItsLine) {
    // A projector that never gives a point puts every world position off screen, although Rock is
    // still in the scene and active.
    input.SetProjector([](const engine::Vector3&) -> std::optional<engine::Vector2> { return std::nullopt; });
    std::string error;
    auto script = InputScript::Parse("wait 0.1\ntap Rock\n", "s", error);
    ASSERT_TRUE(script);
    Run(*script);
    EXPECT_TRUE(script->Failed());
    EXPECT_EQ(script->Error().rfind("s line 2: 'Rock' is not on screen", 0), 0u) << script->Error();
    EXPECT_TRUE(tapped.empty());
}

TEST_F(InputScriptRunTest, AMissingObjectOrAHiddenElementOrAFailedShotStopsTheScript) {
    // In the first and last rows a good tap on Rock follows the bad line. An empty tap list
    // afterwards shows that the script stopped there and did not just note the error.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0.1\ntap Boulder\ntap Rock\n", "s line 2: no object 'Boulder'"},
        {"press Rock\n", "s line 1: 'Rock' is no shown UI element"},
        {"screenshot unwritable.png\ntap Rock\n", "s line 1: cannot write the screenshot"},
    };
    for (const auto& [text, message] : cases) {
        tapped.clear();
        std::string error;
        auto script = InputScript::Parse(text, "s", error);
        ASSERT_TRUE(script);
        Run(*script);
        EXPECT_TRUE(script->Failed()) << text;
        EXPECT_EQ(script->Error().rfind(message, 0), 0u) << script->Error();
        EXPECT_TRUE(tapped.empty()) << text;
    }
}

}  // namespace

namespace {

TEST_F(InputScriptRunTest, PressIfShownSkipsWhatIsMissingOrHiddenAndGoesOn) {
    engine::SceneObject::Create("Tile");
    engine::SceneObject::Create("Hidden");
    locator = [](engine::SceneObject& object) -> std::optional<engine::Vector2> {
        if (object.Name() == "Tile") return engine::Vector2(40, 60);
        return std::nullopt;
    };
    std::string error;
    // The first three lines cover a missing object, one without a screen point and one that is
    // shown. Only the third presses anything, and the final tap proves that the skipped lines did
    // not stop the script.
    auto script = InputScript::Parse("press-if-shown Boulder\npress-if-shown Hidden\npress-if-shown Tile\ntap Rock\n", "s", error);
    ASSERT_TRUE(script) << error;
    Run(*script);
    EXPECT_FALSE(script->Failed()) << script->Error();
    // The press arrives as a simple tap with Tile as its picked object, which is why it is in the
    // same list as the tap on Rock.
    EXPECT_EQ(tapped, (std::vector<std::string>{"Tile", "Rock"}));
    // Leniency covers objects that are not there at run time. A line without a name is still
    // malformed.
    EXPECT_FALSE(InputScript::Parse("press-if-shown\n", "s", error));
}

TEST_F(InputScriptRunTest, TapIfShownSkipsWhatIsMissingInactiveOrOffScreenAndGoesOn) {
    engine::SceneObject::Create("Inactive")->SetActive(false);
    std::string error;
    // Boulder does not exist and Inactive is switched off, so both are passed over without an
    // error.
    auto script = InputScript::Parse("tap-if-shown Boulder\ntap-if-shown Inactive\ntap-if-shown Rock\n", "s", error);
    ASSERT_TRUE(script) << error;
    Run(*script);
    EXPECT_FALSE(script->Failed()) << script->Error();
    EXPECT_EQ(tapped, std::vector<std::string>{"Rock"});

    tapped.clear();
    input.SetProjector([](const engine::Vector3&) -> std::optional<engine::Vector2> { return std::nullopt; });
    // The wait keeps frames running after the skipped line, so a tap sent by mistake would have
    // time to arrive before the script is done.
    auto offScreen = InputScript::Parse("tap-if-shown Rock\nwait 0.1\n", "s", error);
    ASSERT_TRUE(offScreen) << error;
    Run(*offScreen);
    EXPECT_TRUE(offScreen->IsDone());
    EXPECT_FALSE(offScreen->Failed()) << offScreen->Error();
    EXPECT_TRUE(tapped.empty());
    EXPECT_FALSE(InputScript::Parse("tap-if-shown\n", "s", error));
}

}  // namespace
