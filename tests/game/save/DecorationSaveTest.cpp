/*
 * Writes worlds with placed decorations to save text and reads them back, checking that the type
 * travels as a guid and the pose as values. The guid is resolved through a decoration library,
 * which the test class registers before anything is read. Most cases go only through the
 * serializer; the last puts the text into the preferences, starts the game from it and follows the
 * decoration into the world, its view and the world report.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/core/startup/WorldReport.h"
#include "game/save/Serialization.h"
#include "game/views/WorldView.h"
#include "game/world/Decoration.h"
#include "game/world/DecorationLibrary.h"
#include "game/world/DecorationType.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using namespace canopy;
using namespace save_testing;

constexpr const char* BENCH = "dddddddd-0000-4000-8000-000000000001";

class DecorationSaveTest : public ::testing::Test {
protected:
    // The bench has to be in the library's List as well as exist as a resource, because a saved
    // guid is looked up in the library.
    DecorationSaveTest() {
        t.AddResource("Decorations/Bench", {{"$type", "DecorationType"}, {"guid", BENCH}, {"Name", "Decorations/Bench"},
                                            {"Prefab", "Views/Decorations/Bench"}});
        t.AddResource("DecorationLibrary", {{"$type", "DecorationLibrary"}, {"guid", "lib"}, {"List", {BENCH}}});
    }

    // Serializes the world as a snapshot of the current migration version and reads it back; text,
    // when given, receives the JSON in between.
    std::shared_ptr<Snapshot> RoundTrip(const std::shared_ptr<World>& world, std::string* text = nullptr) {
        const std::string written = Serialization::Serialize(Snapshot(world, SnapshotMigrator::CURRENT_MIGRATION_VERSION));
        if (text) *text = written;
        return Serialization::DeserializeSnapshot(written);
    }
    // Wraps the given JSON as the only member of a world, so a test can feed in values that the
    // writer would not produce.
    std::shared_ptr<Snapshot> ReadDecorations(const std::string& decorations) {
        return Serialization::DeserializeSnapshot(R"({"World":{"Decorations":)" + decorations + "}}");
    }

    SaveFixture t;
};

TEST_F(DecorationSaveTest, APlacedDecorationComesBackWithItsTypeAndPose) {
    const std::shared_ptr<World> world = t.RichWorld();
    const auto* bench = t.Find<DecorationType>(BENCH);
    ASSERT_NE(bench, nullptr);
    const engine::Quaternion turned = engine::Quaternion(0.92388f, 0.0f, 0.382683f, 0.0f);
    world->Decorations.push_back(std::make_shared<Decoration>(bench, engine::Vector3(1.5f, 0.0f, -2.25f), turned));

    std::string text;
    const auto snapshot = RoundTrip(world, &text);
    // Looks for the guid as a plain string value, so a type written out as a nested object would
    // fail here.
    EXPECT_NE(text.find(R"("Type":")" + std::string(BENCH) + "\""), std::string::npos) << "the type is its guid";
    ASSERT_EQ(snapshot->World->Decorations.size(), 1u);
    const Decoration& back = *snapshot->World->Decorations[0];
    // Compares addresses: reading has to yield the shared type object itself, not an equal copy.
    EXPECT_EQ(back.Type, bench);
    EXPECT_EQ(back.WorldPosition, engine::Vector3(1.5f, 0.0f, -2.25f));
    EXPECT_EQ(back.Rotation, turned);
}

TEST_F(DecorationSaveTest, ASaveWithoutDecorationsLoadsWithNone) {
    const auto snapshot = Serialization::DeserializeSnapshot(R"({"World":{"Experience":3}})");
    EXPECT_TRUE(snapshot->World->Decorations.empty());
}

TEST_F(DecorationSaveTest, AGuidTheLibraryLacksReadsAsNoneWithAnError) {
    // A null or empty guid means no type and is read silently; a guid that is present but unknown
    // also gives no type, but logs an error.
    const struct {
        std::string type;
        bool logged;
    } cases[] = {{"null", false}, {"\"\"", false}, {"\"dddddddd-ffff-4000-8000-000000000001\"", true},
                 // Letter case counts.
                 {"\"DDDDDDDD-0000-4000-8000-000000000001\"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A new sink for each case keeps an error logged by one from counting for the next.
        engine::MemoryLogSink sink;
        const auto snapshot = ReadDecorations(R"({"$values":[{"$type":"Canopy.Decoration, Canopy","Type":)" + c.type + "}]}");
        // The decoration itself stays in the list with a null type; reading does not remove it.
        ASSERT_EQ(snapshot->World->Decorations.size(), 1u);
        EXPECT_EQ(snapshot->World->Decorations[0]->Type, nullptr);
        EXPECT_EQ(sink.Contains(engine::LogLevel::Error, "Deserializing DecorationType with guid "), c.logged);
    }
}

TEST_F(DecorationSaveTest, AfterARestartASavedDecorationStandsWhereItWasAndOneWithoutTypeIsGone) {
    t.AddGameScenes();
    t.runtime->Templates().Add("Views/Decorations/Bench", {{"name", "Bench"}});
    const std::shared_ptr<World> world = t.RichWorld();
    const engine::Vector3 spot(2.0f, 0.0f, 1.0f);
    const engine::Quaternion turned(0.707107f, 0.0f, 0.707107f, 0.0f);
    // The decoration without a type goes in first, so its removal at the start has to move the
    // bench from index 1 to index 0.
    world->Decorations.push_back(std::make_shared<Decoration>(nullptr));
    world->Decorations.push_back(std::make_shared<Decoration>(t.Find<DecorationType>(BENCH), spot, turned));
    t.prefs->SetString("SaveFile", Serialization::Serialize(Snapshot(world, SnapshotMigrator::CURRENT_MIGRATION_VERSION)));
    // Clears the running world, so that the one found after StartGame must come from the saved
    // text.
    World::SetInstance(nullptr);

    ASSERT_TRUE(t.StartGame());
    const auto& decorations = World::Instance()->Decorations;
    ASSERT_EQ(decorations.size(), 1u);
    EXPECT_EQ(decorations[0]->WorldPosition, spot);
    ASSERT_TRUE(WorldView::Exists());
    // The view is found under the world view by the name its template gives it.
    const engine::SceneObject* view = WorldView::Instance()->GetSceneObject().FindByPath("Bench");
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(glm::distance(view->WorldPosition(), spot), 0.0f, 1e-5f);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(view->WorldRotation(), turned)), 1.0f, 1e-5f);
    const nlohmann::json report = BuildWorldReport(World::Instance().get(), true, t.runtime->Time())["decorations"];
    ASSERT_EQ(report.size(), 1u);
    // The report gives the short name, without the "Decorations/" that the type's Name carries.
    EXPECT_EQ(report[0]["type"], "Bench");
    EXPECT_EQ(report[0]["position"], nlohmann::json({2.0, 0.0, 1.0}));
}

}  // namespace
