// Writing and reading the save of a busy generated world (GeneratedWorld.h)
// with a full inventory. Budget: a median of 4 ms each way on one core, for
// the one-line form a release build writes. The indented form of debug
// builds is measured alongside.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/GeneratedWorld.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/core/startup/GameTypes.h"
#include "game/economy/ItemType.h"
#include "game/save/JsonReader.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/save/SnapshotMigrator.h"
#include "game/world/DestructableType.h"
#include "game/world/HoleEntityType.h"
#include "game/world/StaticEntityType.h"
#include "game/world/TreeType.h"

namespace {

using namespace canopy;

constexpr int ITEM_COUNT = 24;

// Zero-pads n to twelve digits, so Guid(10) ends in 000000000010 and the 36 characters and
// terminator fit the buffer. SaveBenchContent and the lookups in SaveBenchWorld agree on an asset
// through the number they pass here.
std::string Guid(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "bbbbbbbb-0000-4000-8000-%012d", n);
    return text;
}

// The assets the generated world names, written where the asset database
// finds them by guid, and a release build's parameters.
struct SaveBenchContent {
    // The process id in the folder name keeps two runs at the same time out of each other's files,
    // which matters because the destructor deletes the whole folder.
    SaveBenchContent() : root(std::filesystem::temp_directory_path() / ("canopy-save-bench-" + std::to_string(::getpid()))) {
        Write("BuildConfigurations", {{"$type", "WrenBuilderConfigurations"}, {"guid", Guid(1)},
                                      {"parameters", {{{"Key", "buildNumber"}, {"Value", "1"}},
                                                      {{"Key", "debugBuild"}, {"Value", "false"}}}}});
        Write("AssetReferences", {{"$type", "AssetReferences"}, {"guid", Guid(2)}, {"RainUnlockedKey", "rain"}});
        Write("InventorySettings", {{"$type", "InventorySettings"}, {"guid", Guid(3)},
                                    {"Inventories", {{{"Type", "Backpack"}, {"BaseSize", 1000}},
                                                     {{"Type", "Water"}, {"BaseSize", 100}},
                                                     {{"Type", "None"}, {"BaseSize", 0}}}}});
        Write("Jobs/LongJob", {{"$type", "JobType"}, {"guid", Guid(10)}, {"duration", 1'000'000'000}});
        Write("Entities/Trees/Tree", {{"$type", "TreeType"}, {"guid", Guid(11)}, {"WaterMax", 20}});
        Write("Entities/Destructables/Rock", {{"$type", "DestructableType"}, {"guid", Guid(12)}});
        Write("Entities/Hole", {{"$type", "HoleEntityType"}, {"guid", Guid(13)}});
        Write("Entities/Landmarks/Hut", {{"$type", "StaticEntityType"}, {"guid", Guid(14)}, {"Stages", {{{"JobType", Guid(10)}}}}});
        // Items 3, 7, 11 and so on up to 23 go to Water, 6 of the 24, which leaves 18 for
        // Backpack.
        for (int i = 0; i < ITEM_COUNT; ++i)
            Write("Items/Item" + std::to_string(i), {{"$type", "ItemType"}, {"guid", Guid(100 + i)},
                                                    {"InventoryType", i % 4 == 3 ? "Water" : "Backpack"}});
    }
    ~SaveBenchContent() { std::filesystem::remove_all(root); }
    void Write(const std::string& path, const nlohmann::json& data) const {
        const auto file = root / "Resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << data.dump();
    }
    std::filesystem::path root;
};

// Each benchmark function builds one of these before its loop, so loading the content and
// generating the world are not timed.
struct SaveBenchWorld {
    SaveBenchWorld() : runtime(Options()) {
        RegisterGameTypes(runtime);
        Serialization::ResetForRestart();
        engine::AssetDatabase& assets = runtime.Assets();
        types.longJob = assets.FindByGuid<JobType>(Guid(10));
        types.tree = assets.FindByGuid<TreeType>(Guid(11));
        types.obstacle = assets.FindByGuid<DestructableType>(Guid(12));
        types.hole = assets.FindByGuid<HoleEntityType>(Guid(13));
        types.landmark = assets.FindByGuid<StaticEntityType>(Guid(14));
        generated = std::make_unique<bench_support::GeneratedWorld>(types);
        // A full inventory: every item, a few upgrades.
        Inventory& inventory = generated->world->Inventory;
        int amount = 3;
        // The amount rises before each Add, so items get 10, 17, 24 and so on, up to 171 for a
        // twenty-fourth.
        for (const ItemType* item : ItemType::All()) inventory.Add(item, amount += 7, ItemSource::Debug);
        inventory.SetSlotUpgradeIndex(Inventory::InventoryType::Backpack, 4);
        inventory.SetSlotUpgradeIndex(Inventory::InventoryType::Water, 2);
        // Made last, once the inventory is filled, and outside the loops, so that they time the
        // writing and not the making of a snapshot.
        snapshot = std::make_unique<Snapshot>(generated->world, SnapshotMigrator::CURRENT_MIGRATION_VERSION);
    }
    engine::RuntimeOptions Options() {
        engine::RuntimeOptions options;
        options.contentRoot = content.root;
        return options;
    }

    // Declaration order matters: content comes before runtime because Options reads content.root
    // to start it. Destruction runs backwards, so the snapshot and the world go before the
    // runtime, and the folder is deleted last.
    SaveBenchContent content;
    engine::Runtime runtime;
    bench_support::GeneratedWorldTypes types;
    std::unique_ptr<bench_support::GeneratedWorld> generated;
    std::unique_ptr<Snapshot> snapshot;
};

// As Serialization::Serialize writes, in either form.
std::string WriteSnapshot(const Snapshot& snapshot, bool indented) {
    // Shared by all calls in the process, whichever form they write. The first call asks for no
    // space; later ones ask for the last size plus an eighth, so 800,000 bytes leads to 900,000
    // and a text of similar length fits.
    static std::size_t lastSize = 0;
    SaveWriter writer(SaveContracts::Registry(), indented);
    writer.Reserve(lastSize + lastSize / 8);
    writer.WritePointer(&snapshot);
    std::string text = writer.Take();
    lastSize = text.size();
    return text;
}

// The label divides in whole numbers and so rounds down, 2,047 bytes showing as 1 KiB; the counter
// keeps the exact size.
void Report(benchmark::State& state, const std::string& text) {
    state.counters["snapshot_bytes"] = static_cast<double>(text.size());
    state.SetLabel("snapshot of " + std::to_string(text.size() / 1024) + " KiB");
}

void BM_SaveWrite(benchmark::State& state) {
    SaveBenchWorld bench;
    const bool indented = state.range(0) != 0;
    std::string text;
    for (auto _ : state) {
        text = WriteSnapshot(*bench.snapshot, indented);
        benchmark::DoNotOptimize(text.data());
    }
    Report(state, text);
}
// Arg(0) is the one-line form the budget is set for, Arg(1) the indented one. Each of the nine
// repetitions calls the function again with a new world, and the report gives their aggregates,
// the median among them.
BENCHMARK(BM_SaveWrite)->ArgName("indented")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SaveRead(benchmark::State& state) {
    SaveBenchWorld bench;
    const std::string text = WriteSnapshot(*bench.snapshot, state.range(0) != 0);
    for (auto _ : state) {
        // The pointer goes out of scope at the end of each pass, so releasing it is part of the
        // measured time.
        std::shared_ptr<Snapshot> back = Serialization::DeserializeSnapshot(text);
        benchmark::DoNotOptimize(back.get());
    }
    Report(state, text);
}
BENCHMARK(BM_SaveRead)->ArgName("indented")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The JSON walk alone, for comparison: what reading costs before any
// object is made.
void BM_SaveTextWalk(benchmark::State& state) {
    SaveBenchWorld bench;
    const std::string text = WriteSnapshot(*bench.snapshot, false);
    for (auto _ : state) {
        // A new reader for each pass starts again from the head of the text. The text is the
        // one-line form, so the result compares with BM_SaveRead at indented 0.
        JsonReader reader(text);
        reader.SkipValue();
        reader.ExpectEnd();
    }
    Report(state, text);
}
BENCHMARK(BM_SaveTextWalk)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
