#pragma once
// Makes the quest, achievement and fact assets and the quest requirement kinds known to the engine, so that scene and resource files can
// name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterGoalTypes(engine::Runtime& runtime);

}  // namespace canopy
