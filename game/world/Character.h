#pragma once
// A helper character of the world.

namespace canopy {

class Job;

class Character {
public:
    virtual ~Character() = default;

    // Characters keep no timers of their own.
    virtual void Tick(float /*elapsedTime*/) {}

    // The job the character works on, or none.
    Job* CurrentJob() const { return currentJob; }
    void SetCurrentJob(Job* job) { currentJob = job; }

private:
    Job* currentJob = nullptr;
};

}  // namespace canopy
