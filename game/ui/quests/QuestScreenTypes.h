#pragma once
// Registers the quest log's and the new-quest popup's component classes.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterQuestScreenTypes(engine::Runtime& runtime);

}  // namespace canopy
