#pragma once
// Dear ImGui drawn over the frame, after the UI canvases, in a Window's GL
// context (on screen or offscreen): the debug console's platform. Debug
// builds only (CANOPY_DEBUG_TOOLS).
//
//   ImGuiOverlay overlay(window, [] { return open; }, [] { ImGui::Button("Hi"); });
//   runtime.Rendering().AddOverlay(overlay);   // after the UI, so it draws on top
//
// While shown it sees the window's SDL events first and keeps from the game
// the mouse and keys ImGui wants. One at a time; the window and its context
// must outlive it.

#include <functional>

#include "engine/render/RenderOverlay.h"

namespace engine {

class Window;

class ImGuiOverlay : public RenderOverlay {
public:
    using Shown = std::function<bool()>;
    // Called between ImGui's NewFrame and Render, while shown.
    using Draw = std::function<void()>;

    ImGuiOverlay(Window& window, Shown shown, Draw draw);
    ~ImGuiOverlay() override;
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

    void DrawOverlay(Renderer& renderer, Vector2Int screenSize) override;
    // Whether the GL backend could start; without it nothing is drawn.
    bool IsReady() const { return ready; }

private:
    Window& window;
    Shown shown;
    Draw draw;
    bool ready = false;
};

}  // namespace engine
