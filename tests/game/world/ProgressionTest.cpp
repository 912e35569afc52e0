/*
 * Checks that Progression sends its change signal only when a key is really gained or lost, by
 * recording what a listener on EventBus hears.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/EventBus.h"
#include "game/world/Progression.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::Progression;
using canopy::ProgressionKey;

TEST(ProgressionTest, EachChangeIsAnnouncedOnce) {
    testing_support::GameTestRuntime t;
    std::vector<std::pair<std::string, bool>> heard;
    canopy::EventBus::ProgressionKeyChangedSignal.AddListener(
        [&](const ProgressionKey& key, bool set) { heard.emplace_back(key.Guid(), set); });
    Progression progression;
    EXPECT_TRUE(progression.HasKey(ProgressionKey())) << "the empty key counts as held";
    progression.SetKey(ProgressionKey("a"));
    progression.SetKey(ProgressionKey("a"));  // another object, same guid
    progression.SetKey(ProgressionKey(""));
    progression.RemoveKey(ProgressionKey("missing"));
    EXPECT_TRUE(progression.HasKey(ProgressionKey("a")));
    progression.RemoveKey(ProgressionKey("a"));
    EXPECT_FALSE(progression.HasKey(ProgressionKey("a")));
    // Of the five calls only the first SetKey and the removal of the held key are heard; setting a
    // again and removing a key never held stay silent.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{{"a", true}, {"a", false}}));
    EXPECT_FALSE(ProgressionKey("a") == ProgressionKey());
}

}  // namespace
