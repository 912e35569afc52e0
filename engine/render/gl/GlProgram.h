#pragma once
// Internal to the GL backend: one linked shader program, with the places of
// its fixed uniforms ("u_Something") and the list of its property uniforms
// (every other float, vec4 or sampler2D: "_Opacity", "AmbientColor",
// "_CloudsMask"), which draws fill from the renderer's overrides, the
// material, the globals or a default (a texture's: none bound). Needs a current GL context for its whole life.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class ShaderProperties;
class Texture;
}

namespace engine::gl {

class GlProgram {
public:
    enum class PropertyKind { Float, Color, Texture };
    // The GL name of a texture, uploaded when needed.
    using TextureBinder = std::function<unsigned int(const engine::Texture&)>;
    struct Property {
        std::string name;
        PropertyKind kind;
        int location;
        Vector4 fallback;  // a float's default is its x
        int unit = 0;      // a texture's unit
    };

    // Null, with the compiler's or linker's message in error, when it does not build.
    static std::unique_ptr<GlProgram> Build(const std::string& name, const std::string& vertex,
                                            const std::string& fragment, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    const std::string& Name() const { return name; }
    unsigned int Id() const { return program; }
    // Places of the uniforms every built-in shader has; -1 when optimised away.
    struct FixedUniforms {
        int view = -1;
        int projection = -1;
        int lightDirection = -1;
        int lightColor = -1;
        int ambient = -1;
        int softness = -1;
        int shadowStrength = -1;
    };
    const FixedUniforms& Fixed() const { return fixed; }
    const std::vector<Property>& Properties() const { return properties; }

    // Sets each property uniform from the first of: overrides (may be null),
    // material, globals (may be null), default.
    void ApplyProperties(const ShaderProperties* overrides, const ShaderProperties& material,
                         const ShaderProperties* globals, const TextureBinder& bind) const;

private:
    GlProgram() = default;

    std::string name;
    unsigned int program = 0;
    FixedUniforms fixed;
    std::vector<Property> properties;
};

}  // namespace engine::gl
