#pragma once
// Makes the animal views, the spawn points and their spawner known to the
// engine, so that scene and template files can name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterSpawningTypes(engine::Runtime& runtime);

}  // namespace canopy
