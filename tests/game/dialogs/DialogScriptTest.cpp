// Dialog scripts: how a script text becomes lines (speakers, sides, named
// behaviours, the error prefixes, comments and blank pieces), and how a scene
// dialog keeps its lines and runs its own behaviours.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/dialogs/DialogComponent.h"
#include "game/dialogs/DialogEntryComponent.h"
#include "game/dialogs/TriggerDialogComponent.h"
#include "game/world/CharacterType.h"
#include "game/world/World.h"
#include "game/dialogs/DialogsFixture.h"

namespace {

using canopy::DialogBehaviourComponent;
using canopy::DialogComponent;

// A parsed line reduced to names and plain values, so that a case can be written down without
// asset or component pointers.
struct Line {
    std::string speaker;  // asset name, empty for none
    bool left;
    std::string text;
    // In attachment order, with a repeated name listed once per attachment.
    std::vector<std::string> behaviours;  // names of the attached objects
};

struct ScriptCase {
    const char* name;
    std::string script;
    std::vector<Line> lines;
};

class DialogScriptTest : public ::testing::Test, protected dialogs_test::DialogsFixture {
protected:
    DialogScriptTest() {
        // Two objects share the name "Shake" on purpose, to show that one name in a script
        // attaches every behaviour of that name.
        behaviours = {Behaviour("LookAtHut"), Behaviour("Shake"), Behaviour("Shake")};
    }

    // Runs the parser over the fixture's behaviours and flattens the result. Error prefixes are
    // part of the text, so they are compared as well.
    std::vector<Line> Parse(const std::string& script) {
        std::vector<Line> lines;
        for (const auto& entry : DialogComponent::CreateDialogEntries(script, behaviours)) {
            // A pause or an unknown speaker leaves the character null, which becomes the empty
            // name here.
            Line line{entry->Character() ? entry->Character()->Name() : "", entry->IsPortraitLeft(), entry->Text(), {}};
            for (DialogBehaviourComponent* behaviour : entry->Behaviours())
                line.behaviours.push_back(behaviour->GetSceneObject().Name());
            lines.push_back(line);
        }
        return lines;
    }

    std::vector<DialogBehaviourComponent*> behaviours;
};

TEST_F(DialogScriptTest, ScriptsBecomeTheirLines) {
    // A script is cut at each "[", and a piece at its "]" into header and text. In the header,
    // commas separate speaker and behaviours, and a colon separates speaker and side. Speakers are
    // matched in lower case, behaviours as written, so "[Ghost,Ghost,LookAtHut]x" reports 'ghost'
    // for the speaker and 'Ghost' for the behaviour. Each error is put in front of the text so
    // far, the speaker's last, which is why the later unknown behaviour stands before the earlier
    // one.
    const std::vector<ScriptCase> cases = {
        {"empty text", "", {}},
        {"speaker in any case, left without a side", "[COCO]Hello", {{"Coco", true, "Hello", {}}}},
        {"right side", "[coco:right]Hi", {{"Coco", false, "Hi", {}}}},
        {"left in any case", "[coco:LEFT]Hi", {{"Coco", true, "Hi", {}}}},
        {"parts after the side ignored", "[coco:left:right]Hi", {{"Coco", true, "Hi", {}}}},
        {"any other side is right", "[maraja:up]Hi", {{"Maraja", false, "Hi", {}}}},
        {"pause entry", "[-]1.5", {{"", true, "1.5", {}}}},
        {"unknown speaker", "[nobody]Hi", {{"", true, "[ERROR404C 'nobody']  Hi", {}}}},
        {"named behaviour", "[coco:right,LookAtHut]Look there.", {{"Coco", false, "Look there.", {"LookAtHut"}}}},
        {"one name, two components", "[coco,Shake]Boom", {{"Coco", true, "Boom", {"Shake", "Shake"}}}},
        {"a name twice attaches twice",
         "[coco,LookAtHut,LookAtHut]x",
         {{"Coco", true, "x", {"LookAtHut", "LookAtHut"}}}},
        {"a blank after the comma is part of the name",
         "[coco, LookAtHut]x",
         {{"Coco", true, "[ERROR404B ' LookAtHut']  x", {}}}},
        {"two unknown behaviours, the second first",
         "[coco,Ghost,Shade]x",
         {{"Coco", true, "[ERROR404B 'Shade']  [ERROR404B 'Ghost']  x", {}}}},
        {"the speaker error stands first",
         "[Ghost,Ghost,LookAtHut]x",
         {{"", true, "[ERROR404C 'ghost']  [ERROR404B 'Ghost']  x", {"LookAtHut"}}}},
        {"comments and blank pieces make no lines, a blank header does",
         "[// Coco greets ]\n[coco]A\n\n[  \n][maraja:right]B",
         {{"Coco", true, "A\n\n", {}}, {"", true, "[ERROR404C '  \n']  ", {}}, {"Maraja", false, "B", {}}}},
        {"blank leading text is lost", " \n[coco]A", {{"Coco", true, "A", {}}}},
        {"leading text is a line of its own", "Hi]there[coco]A", {{"", true, "[ERROR404C 'hi']  there", {}}, {"Coco", true, "A", {}}}},
        {"a piece without a bracket is all header", "coco", {{"Coco", true, "", {}}}},
        {"text after a second bracket is lost", "[coco]A]lost", {{"Coco", true, "A", {}}}},
        {"nothing is trimmed", "[ coco ] A ", {{"", true, "[ERROR404C ' coco ']   A ", {}}}},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Line> lines = Parse(c.script);
        // Has to stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].speaker, c.lines[i].speaker) << i;
            EXPECT_EQ(lines[i].left, c.lines[i].left) << i;
            EXPECT_EQ(lines[i].text, c.lines[i].text) << i;
            EXPECT_EQ(lines[i].behaviours, c.lines[i].behaviours) << i;
        }
    }
}

// The fixture lists LookAtHut before the two Shakes, while the script names Shake first. The
// journal follows the script, so attachment order comes from the header and not from the list
// passed in.
TEST_F(DialogScriptTest, ALineTriggersItsBehavioursInAttachmentOrder) {
    const auto lines = DialogComponent::CreateDialogEntries("[coco,Shake,LookAtHut]x", behaviours);
    ASSERT_EQ(lines.size(), 1u);
    lines[0]->TriggerBehaviours();
    EXPECT_EQ(journal, (std::vector<std::string>{"Shake", "Shake", "LookAtHut"}));
}

// The doubled backslash puts a literal backslash and n into the term, as a translation would hold
// it. The world is needed because completing a dialog sets a key in its progression.
class SceneDialogTest : public ::testing::Test, protected dialogs_test::DialogsFixture {
protected:
    SceneDialogTest()
        : DialogsFixture({{"Dialogs/Greeting", "[coco,Wave]Hello!\\n[maraja:right]Hi."}, {"Dialogs/Empty", ""}}) {
        MakeWorld();
    }
};

TEST_F(SceneDialogTest, LinesAreParsedOnceFromTheTermWithTheObjectsBehaviours) {
    engine::SceneObject* object = Object("Greeting");
    auto* dialog = object->AddComponent<DialogComponent>();
    dialog->dialogKey = "Dialogs/Greeting";
    // Attached on a child object before the first Entries() call. The lines are kept after that
    // call, so a behaviour added later would not be found.
    Behaviour("Wave", object);

    const auto first = dialog->Entries();
    // The second call must return the kept lines. The comparison below is between pointers, so a
    // fresh parse with equal text would fail it.
    const auto second = dialog->Entries();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first, second) << "the same line objects";
    // The line break stands before the next "[", so it belongs to the first line's text; the
    // parser trims nothing.
    EXPECT_EQ(first[0]->Text(), "Hello!\n") << "the facade turned the escape into a line break";
    ASSERT_EQ(first[0]->Behaviours().size(), 1u) << "a descendant's behaviour is found";
    EXPECT_TRUE(journal.empty()) << "parsing runs nothing";
}

TEST_F(SceneDialogTest, ADialogWithoutLinesRunsItsOwnBehavioursAndCompletesAtOnce) {
    engine::SceneObject* object = Object("Silent");
    auto* dialog = object->AddComponent<canopy::TriggerDialogComponent>();
    dialog->dialogKey = "Dialogs/Empty";
    dialog->guid = "silent-dialog";
    // A behaviour on a child, which must not run: the dialog's own behaviours are those on its own
    // object, while the children's are there for script lines to name.
    Behaviour("Child", object);
    object->AddComponent<dialogs_test::RecordingBehaviour>()->journal = &journal;

    // With no lines to show, everything happens inside the trigger, without the state machine or a
    // screen.
    dialog->Trigger();
    EXPECT_EQ(journal, (std::vector<std::string>{"Silent"})) << "its own object's behaviours only";
    EXPECT_TRUE(dialog->IsCompleted());
    // Completion is recorded in the world under the guid, so it is kept with the world's
    // progression and not just on the component.
    EXPECT_TRUE(world->Progression.HasKey(canopy::ProgressionKey("silent-dialog")));
}

TEST_F(SceneDialogTest, ADialogWithoutAKeyIsAScriptedActionAndAsksForNoTranslation) {
    engine::SceneObject* object = Object("Arrival");
    // The dialogKey stays empty on purpose; the dialog then only runs its behaviours and
    // completes.
    auto* dialog = object->AddComponent<canopy::TriggerDialogComponent>();
    dialog->guid = "arrival";
    object->AddComponent<dialogs_test::RecordingBehaviour>()->journal = &journal;

    engine::MemoryLogSink log;
    dialog->Trigger();
    EXPECT_EQ(journal, (std::vector<std::string>{"Arrival"}));
    EXPECT_TRUE(dialog->IsCompleted());
    // The text lookup warns about an empty key, so the missing warning shows that no lookup was
    // made.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Given key was empty"));
}

TEST_F(SceneDialogTest, AnAuthoredLineRunsTheBehavioursOfItsObjectAndActiveDescendants) {
    engine::SceneObject* object = Object("Line");
    auto* line = object->AddComponent<canopy::DialogEntryComponent>();
    Behaviour("Shown", object);
    // Switched off, so it is left out of both Behaviours() and the run: two remain of the three.
    Behaviour("Hidden", object)->GetSceneObject().SetActive(false);
    // Added last but run first, so the order follows the object tree and not the order in which
    // components were added.
    object->AddComponent<dialogs_test::RecordingBehaviour>()->journal = &journal;

    EXPECT_TRUE(line->IsPortraitLeft()) << "the left bubble unless authored otherwise";
    EXPECT_EQ(line->Behaviours().size(), 2u);
    line->TriggerBehaviours();
    EXPECT_EQ(journal, (std::vector<std::string>{"Line", "Shown"})) << "the object first, then its children";
}

}  // namespace
