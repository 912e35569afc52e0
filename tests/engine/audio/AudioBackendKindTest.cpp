// The program's backends by name, and OpenAL falling back to silence when
// there is no device to open.

#include <gtest/gtest.h>

#include "engine/audio/AudioBackendKind.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/core/Log.h"

namespace {

using engine::AudioBackendKind;

// No output of OpenAL Soft bears this name, on any machine.
constexpr const char* NO_DEVICE = "Canopy: no such output";

TEST(AudioBackendKindTest, EachNameMakesItsBackend) {
    for (const char* name : {"openal", "null", "record"}) {
        const auto kind = engine::AudioBackendKindFromName(name);
        ASSERT_TRUE(kind) << name;
        EXPECT_STREQ(engine::AudioBackendKindName(*kind), name);
        if (*kind != AudioBackendKind::OpenAl) {
            EXPECT_EQ(engine::MakeAudioBackend(*kind)->Name(), name);
        }
    }
    EXPECT_FALSE(engine::AudioBackendKindFromName("OpenAL"));
    EXPECT_FALSE(engine::AudioBackendKindFromName(""));
}

TEST(AudioBackendKindTest, OpenAlWithoutADeviceFailsCleanly) {
    std::string error;
    EXPECT_EQ(engine::OpenAlAudioBackend::Create(NO_DEVICE, error), nullptr);
    EXPECT_NE(error.find(NO_DEVICE), std::string::npos) << error;
}

TEST(AudioBackendKindTest, OpenAlWithoutADevicePlaysSilentWithOneWarning) {
    engine::MemoryLogSink log;
    const auto backend = engine::MakeAudioBackend(AudioBackendKind::OpenAl, NO_DEVICE);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Name(), "null");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sound is off")) << log.Entries().front().message;
}

}  // namespace
