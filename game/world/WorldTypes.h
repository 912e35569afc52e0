#pragma once
// Makes the world's entity, job and character assets known to the engine, so that scene and resource files can
// name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterWorldTypes(engine::Runtime& runtime);

}  // namespace canopy
