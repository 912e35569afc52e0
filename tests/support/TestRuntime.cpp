/*
 * Gives a test its own scratch folder and a runtime with a fixed start time, a fixed random seed
 * and scenes kept in memory. The folder becomes the runtime's content root, and scenes are looked
 * up by name in a table that AddScene can extend after construction.
 */
#include "support/TestRuntime.h"

#include <atomic>
#include <random>
#include <unistd.h>

namespace testing_support {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("canopy-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an earlier run could have this name; clearing it
    // ensures an empty start.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::string& relative, const nlohmann::json& content) const {
    const auto file = path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content.dump(2);
}

TestRuntime::TestRuntime()
    : clock(std::make_shared<engine::FakeClock>(engine::DateTime::Utc(2026, 3, 14, 12, 0, 0), 60)),
      prefs(std::make_shared<engine::MemoryPreferences>()),
      scenes(std::make_shared<std::map<std::string, nlohmann::json>>()) {
    engine::RuntimeOptions options;
    options.contentRoot = content_.Path();
    options.clock = clock;
    options.preferences = prefs;
    options.seedRandom = true;
    options.randomSeed = 7;
    // Capturing the shared pointer keeps the table alive and lets the lookup see later additions.
    options.sceneSource = [table = scenes](const std::string& name) -> std::optional<nlohmann::json> {
        const auto found = table->find(name);
        if (found == table->end()) return std::nullopt;
        return found->second;
    };
    runtime = std::make_unique<engine::Runtime>(std::move(options));
}

void TestRuntime::AddScene(const std::string& name, nlohmann::json objects) {
    (*scenes)[name] = {{"name", name}, {"objects", std::move(objects)}};
    if (runtime) runtime->Scenes().ForgetSource(name);
}

}  // namespace testing_support
