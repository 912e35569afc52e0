#pragma once
// Makes the raid assets known to the engine, so that scene and resource files can
// name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterRaidModelTypes(engine::Runtime& runtime);

}  // namespace canopy
