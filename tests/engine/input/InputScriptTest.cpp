#include "engine/input/InputScript.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/input/GestureRecognizer.h"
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
    EXPECT_EQ(commands[3].argument, "a b.png");
    EXPECT_TRUE(script->HasScreenshots());
}

TEST(InputScriptParse, MalformedLinesFailNamingTheSourceAndLine) {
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
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, "s", error)) << text;
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
}

TEST(InputScriptParse, AMissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/road.script", error));
    EXPECT_NE(error.find("/nonexistent/road.script"), std::string::npos);
}

TEST(InputScriptParse, ALineLongerThanTheLimitIsReportedByNumberAndCut) {
    // A long command, a long comment and a long blank line: each is refused before it is read.
    const std::string tooLong(InputScript::MAX_LINE_BYTES + 1, 'x');
    for (const std::string& line : {"tap " + tooLong, "# " + tooLong, std::string(InputScript::MAX_LINE_BYTES + 1, ' ')}) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse("wait 1\n" + line + "\nwait 2\n", "s", error));
        EXPECT_EQ(error.rfind("s line 2: the line is " + std::to_string(line.size()) + " bytes long, more than 4096", 0), 0u)
            << error.substr(0, 200);
        EXPECT_LT(error.size(), 200u) << "the line is cut in the message";
    }
    std::string error;
    const std::string longest = "tap " + std::string(InputScript::MAX_LINE_BYTES - 4, 'r');
    EXPECT_TRUE(InputScript::Parse(longest + "\n", "s", error)) << "a line of exactly the limit is read";
}

TEST(InputScriptParse, AFolderIsNoScript) {
    testing_support::TempFolder folder;
    std::string error;
    EXPECT_FALSE(InputScript::Load(folder.Path(), error));
    EXPECT_NE(error.find(folder.Path().string()), std::string::npos) << error;
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
}

class InputScriptRunTest : public ::testing::Test {
protected:
    InputScriptRunTest() : input(gestures, t.runtime->Scenes()) {
        t.runtime->Scenes().CreateScene("Main");
        rock = engine::SceneObject::Create("Rock");
        gestures.Settings().detectDoubleTap = false;
        gestures.Subscribe(engine::GestureKind::SimpleTap, [this](const engine::Gesture& g) {
            if (g.PickedObject()) tapped.push_back(g.PickedObject()->Name());
        });
    }
    void Run(InputScript& script, int frames = 120) {
        script.Start(input, nullptr, [this](const std::filesystem::path& file) {
            shots.push_back(file.string());
            return file.string() != "unwritable.png";
        });
        for (int i = 0; i < frames && !script.IsDone(); ++i) {
            script.BeforeFrame();
            input.Step(1.0f / 60.0f);
            t.runtime->RunFrame(1.0f / 60.0f);
            script.AfterFrame();
        }
    }

    testing_support::TestRuntime t;
    engine::GestureRecognizer gestures;
    engine::ScriptedInput input;
    engine::SceneObject* rock = nullptr;
    std::vector<std::string> tapped;
    std::vector<std::string> shots;
};

TEST_F(InputScriptRunTest, TapsReachTheNamedObjectAndScreenshotsAreTaken) {
    std::string error;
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
    auto script = InputScript::Parse("wheel -2.5 270 200\n", "s", error);
    ASSERT_TRUE(script) << error;
    Run(*script);
    EXPECT_FALSE(script->Failed()) << script->Error();
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_FLOAT_EQ(wheels[0].wheelDelta.y, -2.5f);
    EXPECT_EQ(wheels[0].position, engine::Vector2(270.0f, 200.0f));
}

TEST_F(InputScriptRunTest, AMissingObjectOrAHiddenElementOrAFailedShotStopsTheScript) {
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
