// The three persistent debug flags: off by default, on only at 1.

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "game/services/DebugOptions.h"
#include "support/TestRuntime.h"

namespace {

using canopy::DebugOptions;

// One row per flag: the preference key beside the getter and setter that must use it. Both tests
// loop over the rows, so a new flag gets the same checks by adding a row, and the key printed on
// failure tells which one broke.
struct Flag {
    const char* key;
    bool (*read)();
    void (*write)(bool);
};

const Flag FLAGS[] = {
    {"DebugOption: Free jobs", &DebugOptions::FreeJobs, &DebugOptions::SetFreeJobs},
    {"DebugOption: NoLevelRequirements", &DebugOptions::NoLevelRequirements, &DebugOptions::SetNoLevelRequirements},
    {"DebugOption: UnlockEcoPoints", &DebugOptions::UnlockEcoPoints, &DebugOptions::SetUnlockEcoPoints},
};

TEST(DebugOptions, AreOffByDefaultAndOnOnlyWhenTheirKeyHoldsOne) {
    testing_support::TestRuntime t;
    for (const Flag& flag : FLAGS) {
        EXPECT_FALSE(flag.read()) << flag.key;
        // A stored 2 still reads as off, so the getter has to compare with 1 and not merely test
        // for nonzero.
        t.prefs->SetInt(flag.key, 2);
        EXPECT_FALSE(flag.read()) << flag.key;
        // The type counts too: the text "1" is not the integer 1 and leaves the flag off.
        t.prefs->SetString(flag.key, "1");
        EXPECT_FALSE(flag.read()) << flag.key;
        t.prefs->SetInt(flag.key, 1);
        EXPECT_TRUE(flag.read()) << flag.key;
    }
}

TEST(DebugOptions, WritingStoresOneOrZeroUnderTheKey) {
    testing_support::TestRuntime t;
    for (const Flag& flag : FLAGS) {
        flag.write(true);
        // The fallback -1 is neither written value, so a setter that stored nothing under this key
        // shows up as -1 instead of passing as 0.
        EXPECT_EQ(t.prefs->GetInt(flag.key, -1), 1) << flag.key;
        flag.write(false);
        EXPECT_EQ(t.prefs->GetInt(flag.key, -1), 0) << flag.key;
        EXPECT_FALSE(flag.read()) << flag.key;
    }
}

}  // namespace
