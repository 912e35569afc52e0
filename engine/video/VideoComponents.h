#pragma once
// Makes the video components known by name: "VideoPlayer".

namespace engine {

class ComponentRegistry;

void RegisterVideoComponents(ComponentRegistry& registry);

}  // namespace engine
