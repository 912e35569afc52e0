#pragma once
// Makes the ambience components and audio volumes known to the engine, so
// that scene files can name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterAmbienceTypes(engine::Runtime& runtime);

}  // namespace canopy
