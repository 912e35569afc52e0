#pragma once
// An offscreen window with the real OpenGL backend, for the tests that look
// at pixels. Where this machine has no offscreen OpenGL 3.3 core context,
// skip says why (the test skips); any other failure is in error.

#include <memory>
#include <string>

#include "engine/render/Window.h"
#include "engine/render/gl/GlRenderer.h"

namespace testing_support {

struct OffscreenGl {
    std::unique_ptr<engine::Window> window;
    std::string skip;
    std::string error;

    // A renderer for the window, opened on first use; null on failure.
    std::unique_ptr<engine::gl::GlRenderer> Open(int width, int height) {
        if (!window) {
            engine::WindowOptions options;
            options.offscreen = true;
            options.width = width;
            options.height = height;
            window = engine::Window::Open(options, &error);
            if (!window) {
                skip = "no offscreen OpenGL window: " + error;
                return nullptr;
            }
        }
        auto renderer = engine::gl::GlRenderer::Create(*window, &error);
        if (!renderer && error.find("OpenGL 3.3 is needed") != std::string::npos)
            skip = "no OpenGL 3.3 core context offscreen: " + error;
        return renderer;
    }
};

}  // namespace testing_support
