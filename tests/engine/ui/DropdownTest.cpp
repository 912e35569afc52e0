// A dropdown: a click opens its list, a pick closes it and raises the
// change only when the value moved; the caption follows the value.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

TEST(DropdownTest, AClickOpensTheListAndAPickClosesItRaisingOnlyRealChanges) {
    ui_test::UiFixture f;
    engine::SceneObject* canvas = &f.AddCanvas()->GetSceneObject();
    engine::SceneObject* object = &f.Box(canvas, "Dropdown", {0, 0}, {200, 40})->GetSceneObject();
    auto* caption = f.Rect(object, "Label", {0, 0}, {200, 40})->GetSceneObject().AddComponent<engine::Text>();
    engine::SceneObject* list = &f.Rect(object, "List", {0, -120}, {200, 120})->GetSceneObject();
    // The object is switched off while the dropdown is added and filled in, and on again once
    // options, caption and list are set. What it does on waking then sees all three.
    object->SetActive(false);
    auto* dropdown = object->AddComponent<engine::Dropdown>();
    dropdown->options = {{"English", ""}, {"Deutsch", ""}};
    dropdown->captionText = caption;
    dropdown->list = list;
    object->SetActive(true);
    f.Frame();
    EXPECT_EQ(caption->GetText(), "English");
    EXPECT_FALSE(list->ActiveSelf());

    int selects = 0;
    std::vector<int> changes;
    engine::ScopedConnection select = dropdown->onSelect.Connect([&selects] { ++selects; });
    engine::ScopedConnection change = dropdown->onValueChanged.Connect([&changes](int value) { changes.push_back(value); });
    // Calls the handler directly, so neither a raycast nor a pointer position plays a part here.
    dropdown->OnPointerClick({});
    EXPECT_EQ(selects, 1);
    EXPECT_TRUE(list->ActiveSelf());
    // Of these three calls the first moves the value from 0 to 1 and is heard. The second repeats
    // 1, and 7 lies past the two options, so both leave the value and the caption alone.
    dropdown->SetValue(1);
    dropdown->SetValue(1);
    dropdown->SetValue(7);
    EXPECT_EQ(changes, std::vector<int>{1}) << "the same pick and one past the end change nothing";
    EXPECT_EQ(caption->GetText(), "Deutsch");
    EXPECT_FALSE(list->ActiveSelf());

    // The list is closed again by now, so a click that got through would raise selects to 2.
    dropdown->SetInteractable(false);
    dropdown->OnPointerClick({});
    EXPECT_EQ(selects, 1) << "a dropdown that is not interactable does not open";
}

}  // namespace
