#pragma once
// The three persistent debug flags testers switch in the debug console. Each
// is an int in the preferences store, on only when it holds 1 (default 0),
// so they survive restarts and are read in every build.
//
// - FreeJobs: starting and speeding up a job go ahead without the check that
//   the needed items are held (whatever is held is still taken).
// - NoLevelRequirements: a static entity is not locked by its required level.
// - UnlockEcoPoints: an eco point counts as available whatever it needs.

namespace canopy {

class DebugOptions {
public:
    static constexpr const char* FREE_JOBS_KEY = "DebugOption: Free jobs";
    static constexpr const char* NO_LEVEL_REQUIREMENTS_KEY = "DebugOption: NoLevelRequirements";
    static constexpr const char* UNLOCK_ECO_POINTS_KEY = "DebugOption: UnlockEcoPoints";

    static bool FreeJobs() { return Read(FREE_JOBS_KEY); }
    static void SetFreeJobs(bool on) { Write(FREE_JOBS_KEY, on); }
    static bool NoLevelRequirements() { return Read(NO_LEVEL_REQUIREMENTS_KEY); }
    static void SetNoLevelRequirements(bool on) { Write(NO_LEVEL_REQUIREMENTS_KEY, on); }
    static bool UnlockEcoPoints() { return Read(UNLOCK_ECO_POINTS_KEY); }
    static void SetUnlockEcoPoints(bool on) { Write(UNLOCK_ECO_POINTS_KEY, on); }

private:
    // Off without a runtime.
    static bool Read(const char* key);
    static void Write(const char* key, bool on);
};

}  // namespace canopy
