#pragma once
// A chain of timed nodes whose opponents characters clear by jobs.

namespace canopy {

class Raid {
public:
    virtual ~Raid() = default;
    virtual void Tick(float elapsedTime);
};

}  // namespace canopy
