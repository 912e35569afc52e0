#pragma once
// The flows several interaction states share: starting a job on an entity,
// completing a finished job, a tap on a tree, and the check, run whenever
// the player is back in the idle state, that shows anything waiting first.
// Every refusal is shown where it happens; nothing is kept between calls.

#include <functional>
#include <string>
#include <vector>

namespace canopy {

class Job;
class JobEntity;
class JobType;
class TreeEntityView;

class StateHelper {
public:
    using Action = std::function<void()>;

    // Starts the entity's available job.
    static void TryStartJobOnEntity(JobEntity& jobEntity, const Action& onSuccess);
    // Starts a job of the type when it can be paid for and its character is
    // free; runs the action after a successful start only.
    static void TryStartJobOnEntity(JobEntity& jobEntity, const JobType& jobType, const Action& onSuccess);
    // False when the job is not done; otherwise completes it (or shows that
    // its rewards do not fit) and gives true.
    static bool CompleteJobIfPossible(Job& job);
    // True when the tap was used (a job completed or shown, water harvested
    // or refused).
    static bool HandleTreeClicked(TreeEntityView& view);
    // Enters at most one waiting state, the first of PendingSteps that holds.
    static void SwitchToPendingStatesIfNeeded();

    // The check's steps in their fixed order. A step enters its state and
    // gives true when it holds; the restore step never ends the check.
    struct PendingStep {
        std::string name;
        std::function<bool()> run;
    };
    static std::vector<PendingStep> PendingSteps();

private:
    static bool StartWhenCharacterFree(JobEntity& jobEntity, const JobType& jobType);
    static void RestoreBoughtHardCurrency();
};

}  // namespace canopy
