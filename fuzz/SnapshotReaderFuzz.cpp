// libFuzzer target: the save reader on any text. Reading may refuse the
// text (it throws); it must never crash, hang or trip a sanitizer. What it
// accepts must also migrate, and its snapshot written again must read back:
// a save the game writes and cannot read would be lost.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/core/startup/GameTypes.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/save/SnapshotMigrator.h"

#ifndef CANOPY_CONTENT_DIR
#define CANOPY_CONTENT_DIR "content"
#endif

namespace {

class QuietLog : public engine::LogSink {
public:
    void Write(const engine::LogEntry&) override {}
};

engine::Runtime* runtime = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    static QuietLog quiet;
    engine::Log::AddSink(&quiet);
    engine::RuntimeOptions options;
    options.contentRoot = CANOPY_CONTENT_DIR;
    options.clock = std::make_shared<engine::FakeClock>();
    options.preferences = std::make_shared<engine::MemoryPreferences>();
    options.seedRandom = true;
    runtime = new engine::Runtime(options);  // lives for the whole run
    canopy::RegisterGameTypes(*runtime);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<canopy::Snapshot> snapshot;
    try {
        snapshot = canopy::Serialization::DeserializeSnapshot(text);
    } catch (const std::exception&) {
        return 0;  // refused: that is what unreadable text should get
    }
    try {
        canopy::SnapshotMigrator::Migrate(*snapshot, text);
    } catch (const std::exception&) {
        // A failing step keeps the steps before it; nothing else to check.
    }
    const std::string again = canopy::Serialization::Serialize(*snapshot);
    try {
        canopy::Serialization::DeserializeSnapshot(again);
    } catch (const std::exception&) {
        __builtin_trap();  // the game wrote a save it cannot read
    }
    canopy::EventBus::ResetAllSignals();
    return 0;
}
