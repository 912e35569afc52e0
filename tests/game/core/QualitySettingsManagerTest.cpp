/*
 * Runs the quality manager at chosen frame rates and checks that lasting slowness lowers the
 * quality level once, while a normal rate leaves it alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/QualitySettingsManager.h"
#include "support/TestRuntime.h"

namespace {

TEST(QualitySettingsManagerTest, LowersQualityOnceAfterWarmUpAndSixtySlowFrames) {
    testing_support::TestRuntime t;
    t.runtime->Scenes().CreateScene("Main");
    engine::MemoryLogSink sink;
    auto* manager = engine::SceneObject::Create("Q")->AddComponent<canopy::QualitySettingsManager>();
    // 20 frames a second, below the limit of 25.
    const float slow = 1.0f / 20.0f;
    // Five seconds of warm-up are a hundred slow frames, then sixty are measured.
    t.Frames(159, slow);
    // 100 warm-up frames and 60 measured ones make 160, so 159 is one short.
    EXPECT_EQ(t.runtime->QualityLevel(), 2);
    t.Frames(3, slow);
    EXPECT_EQ(t.runtime->QualityLevel(), canopy::QualitySettingsManager::LOW_QUALITY_QUALITYSETING_INDEX);
    EXPECT_FALSE(manager->IsEnabled());
    EXPECT_TRUE(sink.Contains("QualitySettingsManager: Quality adjusted to LOW. Framerate was below 25 for too long"));
    t.runtime->SetQualityLevel(2);
    // Ten slow seconds would cover a second warm-up and measurement, had the manager not disabled
    // itself.
    t.Frames(200, slow);
    EXPECT_EQ(t.runtime->QualityLevel(), 2) << "only once per run";
}

TEST(QualitySettingsManagerTest, FastFramesKeepTheQuality) {
    testing_support::TestRuntime t;
    t.runtime->Scenes().CreateScene("Main");
    engine::SceneObject::Create("Q")->AddComponent<canopy::QualitySettingsManager>();
    t.Frames(600);
    EXPECT_EQ(t.runtime->QualityLevel(), 2);
}

}  // namespace
