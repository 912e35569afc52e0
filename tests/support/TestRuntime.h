#pragma once
// A runtime for tests: fake clock, in-memory preferences, scenes from an
// in-memory table, and a Resources folder the test fills.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/runtime/Runtime.h"

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path; }
    void Write(const std::string& relative, const nlohmann::json& content) const;

private:
    std::filesystem::path path;
};

struct TestRuntime {
    static constexpr float FRAME = 1.0f / 60.0f;

    TestRuntime();

    // Adds a scene file that LoadSceneAsync can find.
    void AddScene(const std::string& name, nlohmann::json objects = nlohmann::json::array());
    // Writes a data asset under Resources/.
    void AddResource(const std::string& resourcePath, const nlohmann::json& content) {
        content_.Write("Resources/" + resourcePath + ".json", content);
    }

    void Frames(int count, float seconds = FRAME) {
        for (int i = 0; i < count; ++i) runtime->RunFrame(seconds);
    }
    // Runs frames until the predicate holds; false after maxFrames.
    template <class Predicate> bool FramesUntil(Predicate predicate, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate()) return true;
            runtime->RunFrame(FRAME);
        }
        return predicate();
    }

    TempFolder content_;
    std::shared_ptr<engine::FakeClock> clock;
    std::shared_ptr<engine::MemoryPreferences> prefs;
    std::shared_ptr<std::map<std::string, nlohmann::json>> scenes;
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace testing_support
