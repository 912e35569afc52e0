/*
 * Enters the component classes of the quest log and the new-quest popup into the runtime's
 * registry, each under a name.
 */
#include "game/ui/quests/QuestScreenTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/ui/quests/DailyQuestItem.h"
#include "game/ui/quests/QuestScreen.h"
#include "game/ui/quests/QuestScreenItem.h"
#include "game/ui/quests/QuestTaskItem.h"
#include "game/ui/quests/QuestUnlockedScreen.h"

namespace canopy {

void RegisterQuestScreenTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    // The compiler does not check these strings against the classes, so renaming a class leaves
    // its registered name unchanged.
    components.Register<QuestScreen>("QuestScreen");
    components.Register<QuestScreenItem>("QuestScreenItem");
    components.Register<QuestTaskItem>("QuestTaskItem");
    components.Register<DailyQuestItem>("DailyQuestItem");
    components.Register<QuestUnlockedScreen>("QuestUnlockedScreen");
}

}  // namespace canopy
