// The text entry: typing goes to the one focused field, up to its limit in
// code points, without controls; erasing takes back a whole code point; the
// shown text is never markup; the placeholder shows only while it is empty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// The UI fixture is a second base, so its helpers and its runtime are at hand in each test without
// a member name in front.
class InputFieldTest : public ::testing::Test, protected ui_test::UiFixture {
protected:
    // Builds a box with a text and a placeholder as its children and hangs the field on the box.
    // The default limit of 0 leaves typed text uncut, which the tests without a limit rely on.
    engine::InputField* Field(const std::string& name, bool rich = false, std::size_t limit = 0) {
        engine::SceneObject& box = Rect(&canvas->GetSceneObject(), name, {0, 0}, {300, 40})->GetSceneObject();
        engine::Text* shown = Rect(&box, "Text", {0, 0}, {300, 40})->GetSceneObject().AddComponent<engine::Text>();
        shown->rich = rich;
        engine::SceneObject& hint = Rect(&box, "Placeholder", {0, 0}, {300, 40})->GetSceneObject();
        auto* field = box.AddComponent<engine::InputField>();
        field->textComponent = &shown->GetSceneObject();
        field->placeholder = &hint;
        field->characterLimit = limit;
        // The frame runs after the references and the limit are set, so a test starts with a field
        // that has been through an update with them.
        t.Frames(1);
        return field;
    }
    // What the Text component holds, which is not the same as the field's GetText: it can carry
    // the caret, as in "tree|", and markup made harmless.
    static std::string Shown(engine::InputField* field) {
        return field->textComponent->GetComponent<engine::Text>()->GetText();
    }

    // Base classes are built before members, so the scene that AddCanvas needs exists by the time
    // this runs.
    engine::Canvas* canvas = AddCanvas();
};

TEST_F(InputFieldTest, TypingGoesToTheFocusedFieldOnly) {
    engine::InputField* first = Field("First");
    engine::InputField* second = Field("Second");
    // The focus is static and shared by all fields, so this also shows that none was left over
    // from an earlier test.
    EXPECT_EQ(engine::InputField::Focused(), nullptr);
    EXPECT_TRUE(first->placeholder->ActiveSelf());

    first->OnPointerClick({});
    EXPECT_TRUE(first->IsFocused());
    EXPECT_FALSE(first->placeholder->ActiveSelf()) << "the caret shows instead";
    engine::InputField::Focused()->Type("rock");
    // The click on the second field takes the focus from the first; nothing has to release it in
    // between.
    second->OnPointerClick({});
    engine::InputField::Focused()->Type("tree");
    EXPECT_EQ(first->GetText(), "rock");
    EXPECT_EQ(Shown(first), "rock") << "no caret once the focus left";
    EXPECT_EQ(Shown(second), "tree|");

    second->GetSceneObject().SetActive(false);
    EXPECT_EQ(engine::InputField::Focused(), nullptr) << "a hidden field loses the focus";
}

TEST_F(InputFieldTest, TheLimitCountsCodePointsAndErasingTakesBackWholeOnes) {
    engine::InputField* field = Field("Field", false, 4);
    std::vector<std::string> changes;
    field->onValueChanged.Add([&](const std::string& text) { changes.push_back(text); });
    // The literal is cut in pieces because a hex escape swallows every hex digit after it: \x7F
    // followed directly by b would be read as one number. Of the text, a, ä, b and the tree fill
    // the limit of 4, in 8 bytes, and c and d are dropped.
    field->Type("a\xC3\xA4\n\t\x7F" "b\xF0\x9F\x8C\xB3" "cd");  // a, ä, controls, b, 🌳, c, d
    EXPECT_EQ(field->GetText(), "a\xC3\xA4" "b\xF0\x9F\x8C\xB3") << "controls dropped, four code points kept";
    field->Erase();
    EXPECT_EQ(field->GetText(), "a\xC3\xA4" "b");
    field->Erase();
    field->Erase();
    EXPECT_EQ(field->GetText(), "a");
    field->Erase();
    field->Erase();
    EXPECT_EQ(field->GetText(), "");
    // One change for the whole Type call and one for each erase that took something: the tree, b,
    // ä and a. The fifth erase met an empty text.
    EXPECT_EQ(changes.size(), 5u) << "an erase of nothing changes nothing";
    EXPECT_TRUE(field->placeholder->ActiveSelf());
}

TEST_F(InputFieldTest, TypedMarkupShowsAsTypedInARichText) {
    engine::InputField* field = Field("Field", true);
    field->SetText("<color=red>hi</color>");
    std::string shown;
    // Parses the shown string as a rich text would and joins the runs, since the string itself may
    // hold extra tags that keep the typed ones from working.
    for (const engine::TextRun& run : engine::RichText::Parse(Shown(field))) shown += run.text;
    EXPECT_EQ(shown, "<color=red>hi</color>");
}

}  // namespace
