#pragma once
// Makes the game's component and asset classes known to the engine, folder by
// folder, so that scene and resource files can name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterGameTypes(engine::Runtime& runtime);

}  // namespace canopy
