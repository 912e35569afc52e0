#include "game/dialogs/DialogState.h"

#include "engine/runtime/Runtime.h"
#include "game/dialogs/TriggerDialogComponent.h"
#include "game/world/World.h"

namespace canopy {

void DialogState::InitializeQueue(const World& world) {
    const auto triggers = engine::Runtime::Current().FindObjectsOfType<TriggerDialogComponent>(true);
    for (const std::string& guid : world.DialogQueueGuids) {
        TriggerDialogComponent* match = nullptr;
        for (TriggerDialogComponent* trigger : triggers)
            if (trigger->guid == guid) {
                match = trigger;
                break;
            }
        queue.push_back(match);
    }
}

}  // namespace canopy
