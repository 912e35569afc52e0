// What the job panels show: cost tiles owned over needed in red or green,
// the rewards with the random ones as "?", the duration with its
// characters, the no-cost placeholder, and the progress panel's countdown,
// characters and speed-up price.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ItemType.h"
#include "game/states/StatesFixture.h"
#include "game/ui/panels/GenericJobStartScreen.h"
#include "game/ui/panels/JobProgressScreen.h"
#include "game/ui/widgets/JobCountdownWidget.h"
#include "game/views/DestructableView.h"
#include "game/world/CharacterType.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using canopy::ImageTextWidget;
using hud_test::Button;
using hud_test::Image;
using hud_test::Label;
using hud_test::Node;
using nlohmann::json;

// Builds the job panels from JSON templates and checks what they display for the job on the
// fixture's entity. A test offers a job type, calls Setup so that the panel reads it, and then
// inspects the tile and row lists or the active flags of named nodes. Setup may be called again on
// the same panel, which the table-driven tests use to walk through their cases. Show matters only
// where a panel has to follow later changes, such as an inventory update or the countdown. The
// node names in the templates form a contract with the lookups by path.
constexpr const char* LINA = "dddddddd-0000-4000-8000-00000000c001";
constexpr const char* TOMO = "dddddddd-0000-4000-8000-00000000c002";
constexpr const char* COCO = "dddddddd-0000-4000-8000-00000000c003";

// The authored tile is inactive by default, because it serves as the template for the tiles a
// panel shows and is not one of them.
json Tile(const std::string& name, json component, bool active = false) {
    return Node(name, {component}, {Node("Icon", {Image()}, {Label("Glyph")}), Label("Amount")}, active);
}

class JobPanelsTest : public ::testing::Test, protected states_test::StatesFixture {
protected:
    JobPanelsTest() {
        runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        // Only the first entry spells out its pair type, and the type of the list is deduced from
        // it. At least one entry has to stay explicit for the other braces to convert.
        for (const auto& [name, guid] : {std::pair{"Lina", LINA}, {"Tomo", TOMO}, {"Coco", COCO}})
            Asset<canopy::CharacterType>(std::string("Characters/") + name,
                                         {{"$type", "CharacterType"}, {"guid", guid}, {"Icon", std::string("Icons/Characters/") + name}});
        canvas = engine::SceneObject::CreateIn(runtime->Scenes().CreateScene("Panels"), "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }

    // Returns a pointer into the scene: the instance hangs under the canvas and the caller does
    // not own it. Without rewards the whole area is left out of the template, not just hidden.
    canopy::GenericJobStartScreen* StartPanel(bool withRewards = true) {
        const json costs = Node("Costs", json::array(),
                                {Label("Header"), Node("Tiles", json::array(), {Tile("Tile", {{"$type", "ImageTextWidget"}})}),
                                 Label("NoCost")});
        json body = {Node("Duration", json::array(),
                          {Node("Tile", json::array(), {Node("Clock", {Image()}), Node("Character", {Image()}, {Label("Glyph")}), Label("Time")}),
                           Node("Characters", json::array(),
                                {Node("Row", {{{"$type", "GenericJobStartScreenCharacterItem"}}},
                                      {Node("Icon", {Image()}, {Label("Glyph")}), Label("Time")}, false)})}),
                     costs};
        // Added after the duration and the costs, as the third child of the body. Its tile
        // switches showCurrentAmountWhenEnough off, and the rewards test reads plain amounts such
        // as "2" from it instead of an owned over needed pair.
        if (withRewards)
            body.push_back(Node("Rewards", json::array(),
                                {Label("Header"), Node("Tiles", json::array(),
                                                       {Tile("Tile", {{"$type", "ImageTextWidget"},
                                                                      {"showCurrentAmountWhenEnough", false}})})}));
        const json panel = Node("Panel", {Image()},
                                {Label("Title"), Label("JobName"), Label("JobInfo"), Button("CloseButton"), Button("StartButton"),
                                 Node("Body", json::array(), body)});
        // Each shape is registered under its own name, since one test builds both in the same
        // template library.
        const std::string name = withRewards ? "Tests/Start" : "Tests/StartWithoutRewards";
        runtime->Templates().Add(name, Node("Start", {{{"$type", "GenericJobStartScreen"}}}, {panel}));
        return runtime->Templates().Instantiate(name, canvas)->GetComponent<canopy::GenericJobStartScreen>();
    }

    // The character image and the cost tile are inactive templates here as well. The price tiles
    // sit inside the speed-up button, so they belong to that button's subtree.
    canopy::JobProgressScreen* ProgressPanel() {
        // The visible objects are given as paths from the screen's root, although the widget sits
        // on the Countdown node itself. Renaming Panel, Countdown, Text or Done means changing
        // these paths too.
        const json countdown =
            Node("Countdown", {{{"$type", "JobCountdownWidget"}, {"visualStates", {{{"stateId", "Counting"}, {"visibleObjects", {"Panel/Countdown/Text"}}},
                                                                                   {{"stateId", "Done"}, {"visibleObjects", {"Panel/Countdown/Done"}}}}}}},
                 {Label("Text"), Node("Bar", {Image()}, {Node("Fill", {Image()})}), Label("Done")});
        const json panel = Node(
            "Panel", {Image()},
            {Label("Title"), Label("JobName"), Node("JobInfoBox", json::array(), {Label("JobInfo")}), Button("CloseButton"), countdown,
             Node("Characters", json::array(), {Node("Character", {{{"$type", "ImageWidget"}}}, {Node("Icon", {Image()}, {Label("Glyph")})}, false)}),
             Button("SpeedUpButton", {Label("Label"), Node("Costs", json::array(), {Tile("Tile", {{"$type", "ImageTextWidget"}})})})});
        runtime->Templates().Add("Tests/Progress", Node("Progress", {{{"$type", "JobProgressScreen"}}}, {panel}));
        return runtime->Templates().Instantiate("Tests/Progress", canvas)->GetComponent<canopy::JobProgressScreen>();
    }

    // Keeps the order of the tiles, so a comparison checks their sequence as well as their texts.
    static std::vector<std::string> Texts(const std::vector<ImageTextWidget*>& tiles) {
        std::vector<std::string> texts;
        for (const ImageTextWidget* tile : tiles) texts.push_back(tile->AmountText());
        return texts;
    }
    // Looks at the node's own flag and not at its parents, so it gives an answer after Setup even
    // when the screen was never shown. A path that leads nowhere also counts as not shown, so a
    // false result does not prove that the node exists.
    bool Shown(canopy::AbstractScreen<>* screen, const char* path) {
        const engine::SceneObject* node = screen->GetSceneObject().FindByPath(path);
        return node && node->ActiveSelf();
    }

    // Parent of the instantiated panels, owned by the scene.
    engine::SceneObject* canvas = nullptr;
};

TEST_F(JobPanelsTest, CostTilesShowOwnedOverNeededRedWhileShortAndTurnGreenOnAnInventoryChangeWhileShown) {
    world->Inventory.Add(Item(WOOD), 2, canopy::ItemSource::Unknown);
    auto* panel = StartPanel();
    Offer(Job("Build", 3, 1));
    panel->Setup(*entity);
    panel->Show();
    ASSERT_EQ(panel->CostTiles().size(), 1u);
    EXPECT_EQ(panel->CostTiles()[0]->AmountText(), "2/3");
    EXPECT_EQ(panel->CostTiles()[0]->ShownData().Color, ImageTextWidget::TextColor::Red);

    // The third wood meets the cost of 3 exactly, so this also checks that having just enough
    // counts as enough and turns the tile green.
    world->Inventory.Add(Item(WOOD), 1, canopy::ItemSource::Unknown);
    // The size is checked again before indexing, because a redraw may change the list.
    ASSERT_EQ(panel->CostTiles().size(), 1u);
    EXPECT_EQ(panel->CostTiles()[0]->AmountText(), "3/3") << "redrawn at once while shown";
    EXPECT_EQ(panel->CostTiles()[0]->ShownData().Color, ImageTextWidget::TextColor::Green);

    panel->Hide();
    // Four wood are held now. The tile keeping its old "3/3" shows that the hidden panel did not
    // redraw.
    world->Inventory.Add(Item(WOOD), 1, canopy::ItemSource::Unknown);
    EXPECT_EQ(panel->CostTiles()[0]->AmountText(), "3/3") << "a hidden panel no longer listens";
}

TEST_F(JobPanelsTest, RewardsListItemsThenRandomOnesThenExperienceAndNoneHideTheirAreaForTheWideCosts) {
    auto* panel = StartPanel();
    const canopy::JobType* job =
        Job("Clear", 0, 2,
            {{"rewards", {{"items", {{{"itemType", STONE}, {"amount", 2}}}}, {"experience", 5}}},
             {"singleRandomItemRewards", {{{"itemType", SEED}, {"amount", 1}}}}});
    Offer(job);
    panel->Setup(*entity);
    // Two stones, one random seed and 5 experience. The random reward hides its amount of 1 behind
    // the question mark.
    EXPECT_EQ(Texts(panel->RewardTiles()), (std::vector<std::string>{"2", "?", "5"}));
    // Only the amount is kept secret: the tile still carries the sprite of the possible item.
    EXPECT_EQ(panel->RewardTiles()[1]->ShownData().Sprite, Item(SEED)->Sprite);
    EXPECT_TRUE(Shown(panel, "Panel/Body/Rewards"));
    EXPECT_EQ(panel->CostMinWidth(), panel->startCostWithRewardMinWidth);

    // The empty rewards object overrides the fixture's default, so the second Setup also has to
    // remove the three tiles left by the first.
    Offer(Job("Nothing", 0, 0, {{"rewards", json::object()}}));
    panel->Setup(*entity);
    EXPECT_TRUE(panel->RewardTiles().empty());
    EXPECT_FALSE(Shown(panel, "Panel/Body/Rewards"));
    EXPECT_EQ(panel->CostMinWidth(), panel->startCostWithoutRewardMinWidth);

    auto* plain = StartPanel(false);
    plain->Setup(*entity);
    EXPECT_TRUE(plain->RewardTiles().empty()) << "a panel without a reward template shows no rewards";
}

TEST_F(JobPanelsTest, TheDurationShowsAClockOrTheCharacterWithARowPerExtraCharacter) {
    auto* panel = StartPanel();
    // The main character replaces the clock in the tile, and only the additional characters get
    // rows. Each row shows the full time of the job: 90 seconds are one minute and 30 seconds,
    // hence "1m 30s" twice.
    const struct {
        int duration;
        json extra;
        bool duration_shown, clock, character;
        std::vector<std::string> rows;
    } cases[] = {
        {0, json::object(), false, false, false, {}},
        {90, json::object(), true, true, false, {}},
        {90, {{"character", LINA}, {"additionalCharacters", {TOMO, COCO}}}, true, false, true, {"1m 30s", "1m 30s"}},
    };
    for (const auto& c : cases) {
        // A copy, since the case is const and the duration still has to be added.
        json extra = c.extra;
        extra["duration"] = c.duration;
        // The number in the name tells the job types of the cases apart.
        Offer(Job("Timed" + std::to_string(jobs), 0, 1, extra));
        panel->Setup(*entity);
        EXPECT_EQ(Shown(panel, "Panel/Body/Duration"), c.duration_shown) << c.duration;
        // With the area hidden there is nothing to say about the nodes inside it.
        if (!c.duration_shown) continue;
        EXPECT_EQ(Shown(panel, "Panel/Body/Duration/Tile/Clock"), c.clock);
        EXPECT_EQ(Shown(panel, "Panel/Body/Duration/Tile/Character"), c.character);
        std::vector<std::string> rows;
        for (const auto* row : panel->CharacterRows()) rows.push_back(row->TimeText());
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(JobPanelsTest, TheNoCostPlaceholderShowsOnlyForAFreeJobWithoutCharacter) {
    auto* panel = StartPanel();
    // Either a cost or a character is enough to drop the placeholder. The middle case has no cost
    // tile either, so the character alone decides it.
    const struct {
        int wood;
        json extra;
        bool placeholder;
    } cases[] = {{0, json::object(), true}, {0, {{"character", LINA}}, false}, {2, json::object(), false}};
    for (const auto& c : cases) {
        Offer(Job("Free" + std::to_string(jobs), c.wood, 1, c.extra));
        panel->Setup(*entity);
        EXPECT_EQ(Shown(panel, "Panel/Body/Costs/NoCost"), c.placeholder) << c.extra.dump();
        EXPECT_EQ(panel->CostTiles().size(), c.wood > 0 ? 1u : 0u);
    }
}

TEST_F(JobPanelsTest, SettingUpForAnEntityWithoutAJobLogsAndKeepsThePreviousContents) {
    auto* panel = StartPanel();
    const canopy::JobType* job = Job("Build", 3, 1);
    Offer(job);
    panel->Setup(*entity);
    // Created after the first Setup, so the error it finds can only come from the second.
    engine::MemoryLogSink log;
    Offer(nullptr);
    panel->Setup(*entity);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Jobable does not have any available job types"));
    // The early way out leaves the panel as it was: the job type from before, with its one cost
    // tile.
    EXPECT_EQ(panel->ShownJobType(), job);
    EXPECT_EQ(panel->CostTiles().size(), 1u);
}

TEST_F(JobPanelsTest, TheProgressPanelCountsDownShowsItsCharactersAndPricesTheSpeedUp) {
    auto* panel = ProgressPanel();
    const canopy::JobType* job = Job("Haul", 0, 1, {{"duration", 100}, {"character", LINA}, {"additionalCharacters", {TOMO}}});
    canopy::DestructableView* view = Offer(job);
    // Assigns the job directly, without the start flow, so that the time left can be set freely
    // before the panel reads it.
    entity->AssignJob(job->CreateJob(entity.get(), nullptr));
    entity->CurrentJob->DurationLeft = 25.0f;
    panel->Setup(*view);
    panel->Show();
    // 25 of 100 seconds are left, so 75 have passed: (100 - 25) / 100 = 0.75.
    EXPECT_FLOAT_EQ(panel->Fill(), 0.75f);
    // The job's main character comes first and the additional one after it, which puts Tomo at
    // index 1.
    ASSERT_EQ(panel->CharacterImages().size(), 2u);
    EXPECT_EQ(panel->CharacterImages()[1]->Data, "Icons/Characters/Tomo");
    EXPECT_TRUE(panel->IsSpeedUpShown());
    ASSERT_EQ(panel->CostTiles().size(), 1u) << "the hard-currency price of the time left";
    // Compared with the job's own price and not with a fixed number, so a change of the pricing
    // does not break the test.
    EXPECT_EQ(panel->CostTiles()[0]->ShownData().RequiredAmount, entity->CurrentJob->SpeedUpRequirements()[0].Amount());

    entity->CurrentJob->DurationLeft = 0.0f;
    // The panel picks up the new time in its update, so a frame has to pass before the states are
    // read.
    Frames(1);
    EXPECT_EQ(panel->Countdown()->CurrentState(), canopy::JobCountdownWidget::State::Done);
    EXPECT_TRUE(Shown(panel, "Panel/Countdown/Done"));
    EXPECT_FALSE(Shown(panel, "Panel/Countdown/Text"));
}

}  // namespace
