#pragma once
// The dialog queue of the game.

#include <vector>

namespace canopy {

class TriggerDialogComponent;
class World;

class DialogState {
public:
    // Rebuilds the queue from the world's saved guids: for each guid, in
    // order, the trigger dialog of the loaded scenes with that guid, or an
    // empty entry when none has it.
    static void InitializeQueue(const World& world);

    static const std::vector<TriggerDialogComponent*>& Queue() { return queue; }

private:
    static inline std::vector<TriggerDialogComponent*> queue;
};

}  // namespace canopy
