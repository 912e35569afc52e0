#pragma once
// Internal to the GL backend: the GLSL of the built-in shaders.

#include <string>
#include <string_view>

namespace engine::gl {

struct GlShaders {
    // The vertex stage all built-in shaders share.
    static std::string Vertex();
    // The fragment stage of "Lit" (lit true) or "Unlit".
    static std::string Fragment(bool lit);
};

}  // namespace engine::gl
