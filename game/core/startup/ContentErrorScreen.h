#pragma once
// The plain screen of a start-up that refused broken content: a dark page
// with the message, built from the engine's UI alone, as the game's own
// screens may be what failed to load.

#include <string>

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace canopy {

class ContentErrorScreen {
public:
    static constexpr const char* SCENE = "ContentError";
    // Over every canvas of the game.
    static constexpr int SORTING_ORDER = 30000;
    static constexpr float FONT_SIZE = 16.0f;
    static constexpr float MARGIN = 24.0f;

    // Shows the message in a scene of its own; the screen's root.
    static engine::SceneObject* Show(engine::Runtime& runtime, const std::string& message);
};

}  // namespace canopy
