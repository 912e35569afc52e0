#pragma once
// Base of goals with requirements.

namespace canopy {

class World;

class AbstractQuest {
public:
    virtual ~AbstractQuest() = default;
    // Starts listening to the events its requirements count.
    virtual void Initialize() {}
    // Stops listening and leaves the world's lists.
    virtual void Dispose(World& world) = 0;
};

}  // namespace canopy
