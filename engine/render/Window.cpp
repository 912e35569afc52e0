/*
 * Opens an SDL window with an OpenGL context and turns SDL's events into the engine's input. Open
 * first brings up SDL video through StartVideo, whose state is shared by all windows, then sets
 * the GL attributes, creates the window and creates the context, in that order. PumpEvents drains
 * the SDL queue, offers each event to the hook and passes what the hook leaves to TranslateInput,
 * which gives positions in drawable pixels counted from the bottom left.
 */
#include "engine/render/Window.h"

#include <optional>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"

namespace engine {
namespace {

SDL_Window* AsWindow(void* window) { return static_cast<SDL_Window*>(window); }

bool Fail(const std::string& message, std::string* error) {
    Log::Error(message);
    if (error) *error = message;
    return false;
}

// SDL video and the GL library stay up from the first window to the end of
// the process. Unloading Mesa's driver drops the only pointers to memory it
// keeps, which leak checkers then report as leaks; and a later window (the
// tests open many) reuses both.
struct VideoState {
    bool started = false;
    bool offscreen = false;
};
// The offscreen flag has a meaning only while started is true: it tells which mode the running
// video was started in.
VideoState video;

void StopVideo() {
    if (!video.started) return;
    SDL_GL_UnloadLibrary();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    video.started = false;
}

// Returns at once when video already runs in the wanted mode. A change of mode stops and restarts
// it, so no window of the other mode may still be open. A failure leaves started false, and the
// next call begins from scratch.
bool StartVideo(bool offscreen, std::string* error) {
    if (video.started && video.offscreen == offscreen) return true;
    StopVideo();
    // The driver is chosen when video starts, so say which one first. A
    // real window must not quietly land on the offscreen driver, which SDL
    // picks by itself when there is no display.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail(std::string("Cannot open a window: SDL video did not start: ") + SDL_GetError(), error);
    const char* chosen = SDL_GetCurrentVideoDriver();
    const std::string driver = chosen ? chosen : "";
    if (!offscreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail("Cannot open a window: there is no display (SDL chose the '" + driver + "' video driver)", error);
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        // Copied before SDL_QuitSubSystem, which may replace SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail("Cannot load the OpenGL library: " + reason, error);
    }
    video = {true, offscreen};
    return true;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    if (!StartVideo(options.offscreen, error)) return nullptr;
    // From here on an early return destroys result, and the destructor releases whichever of the
    // window and the context was already made. SDL video stays up for the next try.
    std::unique_ptr<Window> result(new Window());
    result->offscreen = options.offscreen;
    const char* driver = SDL_GetCurrentVideoDriver();
    result->driver = driver ? driver : "";

    // SDL reads these attributes while creating the window and the context, so they must be set
    // before both. The reset drops values left by an earlier window.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    result->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
    if (!result->window) {
        Fail(std::string("Cannot open a window: ") + SDL_GetError(), error);
        return nullptr;
    }
    result->context = SDL_GL_CreateContext(AsWindow(result->window));
    if (!result->context) {
        Fail(std::string("Cannot create an OpenGL 3.3 core context: ") + SDL_GetError(), error);
        return nullptr;
    }
    // The swap interval belongs to the current context, which SDL_GL_CreateContext has just made
    // current. The conditions run left to right, so an interval of 1 is tried only on screen and
    // when asked for; HasVsync then tells whether SDL accepted it, not what was requested.
    result->vsync = options.vsync && !options.offscreen && SDL_GL_SetSwapInterval(1) == 0;
    if (!result->vsync) SDL_GL_SetSwapInterval(0);
    return result;
}

// The context goes before the window it was created for. Either may be null when Open gave up
// halfway.
Window::~Window() {
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) SDL_DestroyWindow(AsWindow(window));
}

// Window points (from the top, in window units) to drawable pixels from the bottom.
Vector2 Window::ToDrawable(float x, float y) const {
    // With a 540x960 window on a 1080x1920 drawable both scales are 2, so the point (100, 200)
    // becomes (200, 1920 - 400) = (200, 1520). A size of zero gives scale 1 instead of a division
    // by zero.
    const Vector2Int size = Size();
    const Vector2Int drawable = DrawableSize();
    const float sx = size.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(size.x) : 1.0f;
    const float sy = size.y > 0 ? static_cast<float>(drawable.y) / static_cast<float>(size.y) : 1.0f;
    return {x * sx, static_cast<float>(drawable.y) - y * sy};
}

// Appends at most one event to out; event types without a case add nothing.
void Window::TranslateInput(const SDL_Event& event, std::vector<InputEvent>& out) const {
    InputEvent input;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report a touch as a mouse event under this id. The finger events below
            // already carry it, so keeping both would count one touch twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            input.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
            input.button = event.button.button;
            input.position = ToDrawable(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            input.type = InputEventType::MouseMove;
            input.position = ToDrawable(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            input.type = InputEventType::Wheel;
            int x = 0, y = 0;
            // The position comes from SDL's current mouse state, in window units like the other
            // mouse events.
            SDL_GetMouseState(&x, &y);
            input.position = ToDrawable(static_cast<float>(x), static_cast<float>(y));
            // With a flipped (natural) scroll direction SDL reports the amounts with the opposite
            // sign; multiplying by -1 makes both settings give the same sign.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.wheel = Vector2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) * flip;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            input.type = event.type == SDL_FINGERDOWN ? InputEventType::FingerDown
                         : event.type == SDL_FINGERUP ? InputEventType::FingerUp
                                                      : InputEventType::FingerMotion;
            input.finger = static_cast<std::int64_t>(event.tfinger.fingerId);
            // Finger coordinates run from 0 to 1 across the window, so they scale by the drawable
            // size directly, without ToDrawable. On 1080x1920, (0.25, 0.25) from the top left
            // becomes (270, 1440) from the bottom left.
            const Vector2Int drawable = DrawableSize();
            input.position = Vector2(event.tfinger.x * static_cast<float>(drawable.x),
                                     (1.0f - event.tfinger.y) * static_cast<float>(drawable.y));
            break;
        }
        default:
            return;
    }
    out.push_back(input);
}

WindowEvents Window::PumpEvents() {
    WindowEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) events.quitRequested = true;
        // A taken event yields no input, keys, text or erasing, but quit, close and resize are
        // still noted, so the hook cannot swallow them.
        const bool taken = eventHook && eventHook(event);
        if (!taken) TranslateInput(event, events.input);
        if (!taken && event.type == SDL_KEYDOWN && event.key.repeat == 0)
            events.keysDown.push_back(Keyboard::Normalized(SDL_GetKeyName(event.key.keysym.sym)));
        if (!taken && event.type == SDL_TEXTINPUT) events.typed += event.text.text;
        // Unlike keysDown this counts key repeats too, so holding backspace keeps erasing.
        if (!taken && event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE) ++events.erased;
        // Window events carry the id of their window; those of another window must not close or
        // resize this one.
        if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(AsWindow(window))) continue;
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) events.quitRequested = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) events.resized = true;
    }
    return events;
}

void Window::Present() { SDL_GL_SwapWindow(AsWindow(window)); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(AsWindow(window), static_cast<SDL_GLContext>(context)); }

Vector2Int Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(AsWindow(window), &w, &h);
    return {w, h};
}

Vector2Int Window::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(AsWindow(window), &w, &h);
    return {w, h};
}

}  // namespace engine
