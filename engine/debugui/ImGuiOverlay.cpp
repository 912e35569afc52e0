/*
 * Connects Dear ImGui to a window's SDL events and OpenGL context. The constructor starts the
 * backends and installs an event hook, DrawOverlay runs one whole ImGui frame per call, and the
 * destructor undoes the setup. Events and drawing are both skipped while the backend is not ready
 * or shown() is false.
 */
#include "engine/debugui/ImGuiOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

bool IsMouseEvent(Uint32 type) {
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP || type == SDL_FINGERMOTION;
}

bool IsKeyEvent(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT; }

}  // namespace

ImGuiOverlay::ImGuiOverlay(Window& window, Shown shown, Draw draw)
    : window(window), shown(std::move(shown)), draw(std::move(draw)) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing written beside the program.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    window.MakeCurrent();
    ready = ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window.NativeWindow()), window.NativeContext()) &&
            ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!ready) Log::Warning("The debug console cannot draw: Dear ImGui's OpenGL backend did not start");
    window.SetEventHook([this](const SDL_Event& event) {
        // The member is named through this because the plain name is the constructor's parameter,
        // already moved from.
        if (!ready || !this->shown()) return false;
        ImGui_ImplSDL2_ProcessEvent(&event);
        const ImGuiIO& state = ImGui::GetIO();
        // Mouse and keyboard are claimed separately, so typing into a field need not block clicks
        // on the game; other event types always pass on.
        return (IsMouseEvent(event.type) && state.WantCaptureMouse) ||
               (IsKeyEvent(event.type) && state.WantCaptureKeyboard);
    });
}

ImGuiOverlay::~ImGuiOverlay() {
    // The hook captures this, so it must go before the object does.
    window.SetEventHook(nullptr);
    window.MakeCurrent();
    // The backends keep their data in the ImGui context, so they shut down before it is destroyed.
    if (ready) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext();
}

void ImGuiOverlay::DrawOverlay(Renderer&, Vector2Int) {
    if (!ready || !shown()) return;
    // The backends go first: they supply the display size, time and input that ImGui::NewFrame
    // uses.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    draw();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
