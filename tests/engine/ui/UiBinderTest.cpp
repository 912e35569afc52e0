/*
 * UiBinder looks up nodes of a panel by path and hands out their components, counting and logging
 * what it cannot find. The tests load a panel from a JSON template, bind paths on it and check
 * results, count and log messages. The last one lays the panel out to check its rectangles and
 * which node catches the pointer.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBinder.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Registers the template in the fixture's runtime before making an instance, since Instantiate
// finds it by that name. The path to the file comes from a macro set by the build.
engine::SceneObject* MakePanel(ui_test::UiFixture& f) {
    std::ifstream file(std::string(CANOPY_TEST_DATA_DIR) + "/Templates/Tests/UiTestPanel.json");
    f.t.runtime->Templates().Add("Tests/UiTestPanel", nlohmann::json::parse(file));
    return f.t.runtime->Templates().Instantiate("Tests/UiTestPanel", nullptr);
}

TEST(UiBinderTest, FindsNodesAndTheirComponentsByPath) {
    ui_test::UiFixture f;
    engine::SceneObject* panel = MakePanel(f);
    ASSERT_NE(panel, nullptr);
    // Made after the panel, so the error count covers the binder's work and not the loading of the
    // template.
    engine::MemoryLogSink log;
    engine::UiBinder bind(*panel);
    EXPECT_EQ(bind.Get<engine::Text>("Panel/Title")->GetText(), "Welcome");
    EXPECT_NE(bind.Get<engine::Button>("Panel/Ok"), nullptr);
    // A single dot stands for the root that the binder was given.
    EXPECT_EQ(bind.Node("."), panel);
    EXPECT_EQ(bind.MissingCount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(UiBinderTest, EachMissingNodeIsLoggedAndBindsNothing) {
    ui_test::UiFixture f;
    engine::SceneObject* panel = MakePanel(f);
    engine::MemoryLogSink log;
    engine::UiBinder bind(*panel);
    EXPECT_EQ(bind.Get<engine::Text>("Panel/Subtitle"), nullptr);
    // The title exists but has no button. That counts as missing like an absent node, and has a
    // message of its own, so the log tells a wrong path from a wrong type.
    EXPECT_EQ(bind.Get<engine::Button>("Panel/Title"), nullptr);
    EXPECT_EQ(bind.Node("Nowhere/At/All"), nullptr);
    EXPECT_EQ(bind.MissingCount(), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UI: 'UiTestPanel' has no node 'Panel/Subtitle'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UI: 'UiTestPanel' has no matching component at 'Panel/Title'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UI: 'UiTestPanel' has no node 'Nowhere/At/All'"));
}

TEST(UiBinderTest, TheTemplateLaysOutAsAuthored) {
    ui_test::UiFixture f;
    engine::SceneObject* panel = MakePanel(f);
    f.t.Frames(1);
    // The panel's bottom is 480 - 100 = 380, so Ok starts at 390; its width of 120 around 270
    // starts at 210.
    auto* ok = panel->FindByPath("Panel/Ok")->GetComponent<engine::RectTransform>();
    // The panel is centred: 300 x 200 around (270, 480); Ok sits 10 above its bottom.
    EXPECT_EQ(ok->ScreenRect(), engine::Vector4(210, 390, 120, 50));
    // The point (270, 570) is 10 below the panel's top edge at 580. The hit must go through the
    // title to the panel.
    EXPECT_EQ(f.ui().Raycast({270, 480 + 90})->Name(), "Panel") << "the title does not catch the pointer";
}

}  // namespace
