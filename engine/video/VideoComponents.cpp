/*
 * Registers VideoPlayer under the name that scene content gives as its "$type".
 */
#include "engine/video/VideoComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoComponents(ComponentRegistry& registry) {
    registry.Register<VideoPlayer>("VideoPlayer");
}

}  // namespace engine
