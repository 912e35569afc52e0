#pragma once
// The debug console over a drawn run (window or offscreen): the options
// panel in an ImGui overlay drawn after the UI, shown while the console is
// open. Make it after the runtime's UI, so that it draws on top; it must go
// before the runtime and the window.

#include "engine/debugui/ImGuiOverlay.h"
#include "game/debug/DebugConsolePanel.h"

namespace engine {
class Runtime;
class Window;
}  // namespace engine

namespace canopy {

class DebugConsoleWindow {
public:
    DebugConsoleWindow(engine::Window& window, engine::Runtime& runtime);
    ~DebugConsoleWindow();
    DebugConsoleWindow(const DebugConsoleWindow&) = delete;
    DebugConsoleWindow& operator=(const DebugConsoleWindow&) = delete;

    // Before each frame: runs what was pressed in the last one.
    void BeforeFrame() { panel.RunChanges(); }

private:
    engine::Runtime& runtime;
    DebugConsolePanel panel;
    engine::ImGuiOverlay overlay;
};

}  // namespace canopy
