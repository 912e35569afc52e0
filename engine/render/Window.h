#pragma once
// The program's window and its OpenGL 3.3 core context (SDL2), or the same
// context on SDL's offscreen video driver, which needs no display and shows
// nothing: frames are still drawn and can be read back.
//
// One window at a time. The GL renderer draws into the window's context, so
// the window must outlive it. SDL video and the GL library, once started,
// stay up until the process ends (see Window.cpp).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Canopy";
    // The game is portrait.
    int width = 540;
    int height = 960;
    bool resizable = true;
    // SDL's offscreen driver instead of the display.
    bool offscreen = false;
    // Wait for the display's refresh when presenting.
    bool vsync = true;
};

// What happened since the last PumpEvents.
struct WindowEvents {
    bool quitRequested = false;  // the window was closed, or the system asked to quit
    bool resized = false;
    // Pointer events in the order they came: mouse, touch and wheel, in
    // drawable pixels from the bottom left. Touch-made mouse events are dropped.
    std::vector<InputEvent> input;
    // Keys that went down (not their repeats), as Keyboard names them.
    std::vector<std::string> keysDown;
    // Text typed on the keyboard (UTF-8), and how many times backspace was pressed.
    std::string typed;
    int erased = 0;
};

class Window {
public:
    // Null when SDL, the window or the GL context cannot be had; the reason
    // is logged and, when asked, written to error.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowEvents PumpEvents();
    // Shows the frame drawn since the last one.
    void Present();
    void MakeCurrent();

    // Sees every SDL event first (the debug console's UI); an event it
    // returns true for is not translated into input or keys.
    using EventHook = std::function<bool(const SDL_Event& event)>;
    void SetEventHook(EventHook hook) { eventHook = std::move(hook); }
    // The SDL_Window and SDL_GLContext, for a layer that talks to SDL itself.
    void* NativeWindow() const { return window; }
    void* NativeContext() const { return context; }

    // In pixels; may differ from the window's size on high-density screens.
    Vector2Int DrawableSize() const;
    Vector2Int Size() const;
    bool IsOffscreen() const { return offscreen; }
    // SDL's name for the video driver in use ("x11", "wayland", "offscreen").
    const std::string& VideoDriver() const { return driver; }
    bool HasVsync() const { return vsync; }

private:
    Window() = default;
    Vector2 ToDrawable(float x, float y) const;
    void TranslateInput(const SDL_Event& event, std::vector<InputEvent>& out) const;

    void* window = nullptr;   // SDL_Window
    void* context = nullptr;  // SDL_GLContext
    bool offscreen = false;
    bool vsync = false;
    std::string driver;
    EventHook eventHook;
};

}  // namespace engine
