// Writes the fuzzer's seed corpus: saves the game itself writes, from the
// authored content. A new game as saved at quit (indented, as debug builds
// write), a game played for a while with characters at work, pickups,
// an order and a full backpack (one line, as release builds write), and
// the same game marked as written before any migration.
//
//   canopy_fuzz_corpus OUT_DIR

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/core/startup/GameInitializer.h"
#include "game/core/startup/GameTypes.h"
#include "game/core/WrenBuilderConfigurations.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/economy/ExperienceReward.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/economy/Order.h"
#include "game/economy/OrderItem.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableJobType.h"
#include "game/world/DestructableType.h"
#include "game/world/Forest.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"

#ifndef CANOPY_CONTENT_DIR
#define CANOPY_CONTENT_DIR "content"
#endif

namespace {

using namespace canopy;

class QuietLog : public engine::LogSink {
public:
    void Write(const engine::LogEntry&) override {}
};

bool WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// Starts the game from the content and runs until it is loaded.
std::unique_ptr<engine::Runtime> StartGame(std::shared_ptr<engine::Preferences> prefs) {
    engine::RuntimeOptions options;
    options.contentRoot = CANOPY_CONTENT_DIR;
    auto clock = std::make_shared<engine::FakeClock>(engine::DateTime::Utc(2026, 6, 1, 9, 30, 0), 120);
    clock->SetFollowFrames(true);
    options.clock = clock;
    options.preferences = std::move(prefs);
    options.seedRandom = true;
    options.randomSeed = 11;
    auto runtime = std::make_unique<engine::Runtime>(options);
    RegisterGameTypes(*runtime);
    runtime->Scenes().LoadSceneAsync("Startup");
    for (int frame = 0; frame < 600 && !GameInitializer::IsGameLoaded(); ++frame) runtime->RunFrame(1.0f / 60.0f);
    return runtime;
}

// A while of play: the characters come, jobs start on obstacles and
// landmarks, items and pickups come in, an animal orders.
void Play(engine::Runtime& runtime, World& world) {
    for (const CharacterType* type : CharacterType::All()) world.AddCharacter(std::make_shared<Character>(type));
    int started = 0;
    for (const auto& forest : world.Forests())
        for (const auto& entity : forest->Entities()) {
            const auto* obstacle = dynamic_cast<DestructableEntity*>(entity.get());
            if (!obstacle || !obstacle->Type || !obstacle->Type->JobType || started >= 3) continue;
            entity->AssignJob(std::make_shared<Job>(obstacle->Type->JobType));
            ++started;
        }
    for (const auto& entity : world.StaticEntities())
        if (const JobType* job = entity->AvailableJob()) {
            entity->AssignJob(std::make_shared<Job>(job));
            break;
        }
    int amount = 1;
    for (const ItemType* item : ItemType::All()) world.Inventory.Add(item, amount++, ItemSource::Debug);
    const ItemType* first = ItemType::All().empty() ? nullptr : ItemType::All().front();
    auto group = std::make_shared<CollectableGroup>();
    Collectable::CreateCollectables(std::make_shared<ItemReward>(first, 2, ItemSource::Rain), {1.0f, 0.0f, 2.0f}, group);
    Collectable::CreateCollectables(std::make_shared<ExperienceReward>(15), {1.0f, 0.0f, 2.0f}, group);
    if (!world.Forests().empty() && !world.Forests()[0]->Entities().empty()) {
        auto order = std::make_shared<Order>(std::weak_ptr<Entity>(world.Forests()[0]->Entities().back()));
        order->Items.push_back(std::make_shared<OrderItem>(first, 3, ItemSource::FruitStand));
        order->Character = CharacterType::All().empty() ? nullptr : CharacterType::All().front();
        order->Text = "Could you bring me some?";
        world.OrderManager.ActiveOrders.push_back(order);
    }
    world.AddExperience(120);
    world.Progression.SetKey(ProgressionKey("corpus-story-flag"));
    world.CameraPosition = {12.5f, 18.0f, -6.25f};
    world.IsCameraPositionSet = true;
    for (int frame = 0; frame < 20 * 60; ++frame) runtime.RunFrame(1.0f / 60.0f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: canopy_fuzz_corpus OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    QuietLog quiet;
    engine::Log::AddSink(&quiet);

    {
        // A new game, saved at quit in the debug form of the content.
        auto prefs = std::make_shared<engine::MemoryPreferences>();
        auto runtime = StartGame(prefs);
        runtime->Quit();
        if (!WriteFile(out / "new-game-indented.json", prefs->GetString(Snapshot::SAVEFILE_PREFERENCES_KEY))) return 1;
    }
    // As a progression reset does: the old world's listeners go with it.
    Serialization::ResetForRestart();
    World::SetInstance(nullptr);
    EventBus::ResetAllSignals();
    {
        // A played game in the release form.
        WrenBuilder::WrenBuilderConfigurations::SetTemporaryParameter("debugBuild", "false");
        auto prefs = std::make_shared<engine::MemoryPreferences>();
        auto runtime = StartGame(prefs);
        Play(*runtime, *World::Instance());
        const std::shared_ptr<World> world = World::Instance();
        runtime->Quit();
        if (!WriteFile(out / "played-compact.json", prefs->GetString(Snapshot::SAVEFILE_PREFERENCES_KEY))) return 1;
        // The same world as an old build would have left it: every
        // migration still to run.
        const Snapshot old(world, 0);
        if (!WriteFile(out / "played-before-migrations.json", Serialization::Serialize(old))) return 1;
    }
    std::printf("corpus written to %s\n", out.c_str());
    return 0;
}
