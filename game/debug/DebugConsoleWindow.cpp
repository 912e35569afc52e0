#include "game/debug/DebugConsoleWindow.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/services/DebugConsole.h"

namespace canopy {

DebugConsoleWindow::DebugConsoleWindow(engine::Window& window, engine::Runtime& runtime)
    : runtime(runtime), overlay(window, &DebugConsole::IsOpen, [this] { panel.Draw(); }) {
    runtime.Rendering().AddOverlay(overlay);
}

DebugConsoleWindow::~DebugConsoleWindow() { runtime.Rendering().RemoveOverlay(overlay); }

}  // namespace canopy
