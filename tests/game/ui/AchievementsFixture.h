/*
 * Sets up what a test of the awards list needs: texts, a canvas, achievement types and the screens
 * above them. Library comes first, because MakeScreen builds its rows from the library, and Type
 * and RecordOf look types up in it. Progress then writes records in the fixture's world, and a
 * Show of the screen brings the rows up to date with them. Press and RowPath reach a button by its
 * path from the canvas, so the node names in the templates and the asset names must agree.
 */
#pragma once
// The awards list over a small library of the test's own: achievement types
// of one kind under "Achievements/", their library, the game's state
// machine and the screens of the way in (the HUD) and beside it (the Suns
// counter), each from a small template with the node paths they bind.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/goals/Achievement.h"
#include "game/goals/AchievementLibrary.h"
#include "game/goals/AchievementType.h"
#include "game/services/Localization.h"
#include "game/ui/hud/HUDScreen.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/screens/AchievementsScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/states/StatesFixture.h"
#include "tests/game/ui/HudFixture.h"

namespace awards_test {

using hud_test::Button;
using hud_test::Image;
using hud_test::Label;
using hud_test::Node;
using nlohmann::json;

// One row's height and the list's, so that ten rows overflow it.
inline constexpr float ROW = 40.0f;
// Ten rows of 40 are 400 high, which leaves 300 to scroll through in a view of 100.
inline constexpr float VIEW = 100.0f;

struct AchievementsFixture : states_test::StatesFixture {
    AchievementsFixture() {
        // The texts are written before the reset, so that the next lookup reads these files and
        // not what an earlier test left. Localization's state belongs to the class and outlives a
        // fixture, hence the second reset in the destructor.
        content_.Write("Texts/Languages.json", json::array({{{"name", "English"}, {"code", "en"}}}));
        // The braces are filled in by the rows: the second tier reads "Tier 2" and a finished
        // ladder reads "Ladder: completed!".
        content_.Write("Texts/English.json", {{"UI/Screen/Achievements/Tier", "Tier {tier}"},
                                              {"UI/Screen/Achievements/Completed", "{name}: completed!"},
                                              {"Ladder/Title", "Ladder"},
                                              {"Ladder/Done", "steps"}});
        canopy::Localization::Reset();
        runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        canvas = engine::SceneObject::CreateIn(runtime->Scenes().CreateScene("Screens"), "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    ~AchievementsFixture() { canopy::Localization::Reset(); }

    // One ladder entry paying an amount of wood.
    static json Tier(int additional, int uses, int wood) {
        // The progress needed counts on from the tier before: after a tier of 10, one of 5 is
        // reached at 15.
        return {{"AdditionalProgressNeeded", additional},
                {"Uses", uses},
                {"Reward", {{"itemType", WOOD}, {"amount", wood}, {"Source", "Challenge"}}}};
    }

    // The library of count types, "Ladder0".."LadderN", each with the ladder.
    void Library(int count, json ladder) {
        json list = json::array();
        for (int i = 0; i < count; ++i) {
            // Starting at 100000000000 keeps the last group twelve digits long for each index, and
            // apart from the library's own guid, which ends in zeros.
            const std::string guid = "eeeeeeee-0000-4000-8000-" + std::to_string(100000000000 + i);
            // The index in the asset's name comes back in the row's name, which RowPath depends
            // on.
            Asset<canopy::AchievementType>("Achievements/Ladder" + std::to_string(i),
                                           {{"$type", "PlantAnyTreeAchievementType"}, {"guid", guid},
                                            {"Title", "Ladder/Title"}, {"CompletedSuffix", "Ladder/Done"},
                                            {"ProgressRewards", ladder}});
            list.push_back(guid);
        }
        // The library refers to its types by guid, in the order of creation, so position i in List
        // is the type "Ladder" + i.
        Asset<canopy::AchievementLibrary>("AchievementLibrary", {{"$type", "AchievementLibrary"},
                                                                 {"guid", "eeeeeeee-0000-4000-8000-000000000000"},
                                                                 {"List", list}});
    }
    const canopy::AchievementType* Type(int index) const { return canopy::AchievementLibrary::Instance()->List.at(index); }
    // Null until the type has a record, which is what Progress tests for.
    canopy::Achievement* RecordOf(int index) const { return world->GetAchievement(Type(index)); }
    // Gives the type's record the progression, making the record first.
    void Progress(int index, int progression) {
        if (!RecordOf(index)) world->Achievements.push_back(std::make_shared<canopy::Achievement>(Type(index)));
        // The value replaces the old one, so writing 0 takes a reached tier back.
        RecordOf(index)->Progression = progression;
    }

    // The awards popup; the rows are made with it.
    canopy::AchievementsScreen* MakeScreen() {
        json row = Node("Achievement", {Image(), {{"$type", "AchievementItem"}}},
                        {Label("Title"), Node("Tier", {Image()}, {Label("Text")}), Label("Description"), Label("Completed"),
                         Node("Progress", {Image(), {{"$type", "Slider"}, {"interactable", false}}},
                              {Node("Fill", {Image()}), Label("Text")}),
                         Node("Reward", json::array(), {Node("Icon", {Image()}, {Label("Glyph")}), Label("Amount")}),
                         Button("CollectButton", {Label("Label")}), Button("LockedButton", {Label("Label")})},
                        false);
        // The size goes into the first component's JSON, so the order of the components given to
        // Node matters here and below.
        row["components"][0]["sizeDelta"] = {200, ROW};
        json content = Node("Content", {{{"$type", "VerticalLayoutGroup"}, {"fitContent", true}}}, {row});
        // Anchored and pivoted at the top edge, the content has an offset of 0 at the top of the
        // list, and the offset grows as the list scrolls down.
        content["components"][0].update({{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {0, 0}}});
        // The path to the content starts at the screen's root, not at the list.
        json list = Node("List", {{{"$type", "ScrollView"}, {"content", "Panel/List/Content"}}}, {content});
        list["components"][0]["sizeDelta"] = {200, VIEW};
        screen = Make<canopy::AchievementsScreen>(
            "AchievementsScreen", {Button("Background"), Button("CloseButton"), Node("Panel", json::array(), {Label("Title"), list})});
        return screen;
    }
    // The HUD with the Awards button and its badge, and the Suns counter.
    void MakeHud() {
        hud = Make<canopy::HUDScreen>(
            "HUDScreen", {Node("Buttons", json::array(), {Button("Achievements", {Label("Label"), Node("Badge", {Image()})})})});
        suns = Make<canopy::HardCurrencyScreen>(
            "HardCurrencyScreen", {Node("Panel", json::array(), {Button("AddButton"), Label("Amount")})});
    }

    template <class T> T* Make(const std::string& name, json children) {
        // The name serves as template key, root node name and component type at once, so it must
        // be the name under which T is registered.
        runtime->Templates().Add("Tests/" + name, Node(name, {{{"$type", name}}}, std::move(children)));
        T* made = runtime->Templates().Instantiate("Tests/" + name, canvas)->GetComponent<T>();
        Frames(1);
        return made;
    }
    void Press(const std::string& path) {
        engine::SceneObject* object = canvas->FindByPath(path);
        // A failed assertion leaves only this method; the test that called it goes on.
        ASSERT_NE(object, nullptr) << path;
        // The click is dispatched straight to the listeners, past the pointer handling and the
        // animation lock. A button that is hidden or locked would still be heard, so the listener
        // itself has to refuse.
        object->GetComponent<canopy::AnimatedButton>()->OnClick.Dispatch();
        Frames(1);
    }
    std::string RowPath(int index, const std::string& node) const {
        return "AchievementsScreen/Panel/List/Content/Ladder" + std::to_string(index) + "/" + node;
    }

    engine::SceneObject* canvas = nullptr;
    // These three stay null until MakeScreen or MakeHud has run.
    canopy::AchievementsScreen* screen = nullptr;
    canopy::HUDScreen* hud = nullptr;
    canopy::HardCurrencyScreen* suns = nullptr;
};

}  // namespace awards_test
