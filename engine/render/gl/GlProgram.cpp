/*
 * Compiles and links a vertex and fragment shader pair, then asks GL which uniforms the linked
 * program really uses. Names starting with u_ are left to the renderer, and a known few have their
 * locations kept in fixed; the other floats, 4-vectors and 2D samplers become properties.
 * ApplyProperties later walks that list and sets each one from the overrides, the material, the
 * globals or the default found at build time.
 */
#include "engine/render/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <string_view>

#include "engine/render/ShaderProperties.h"

namespace engine::gl {
namespace {

// Values a property takes when neither the material nor the globals set it.
Vector4 DefaultOf(std::string_view name) {
    // A float property uses only the x of its default, so _Opacity falls back to 1 and an unlisted
    // float to 0.
    if (name == "_Color") return Vector4(1.0f);
    if (name == "_Opacity" || name == "_Alpha") return Vector4(1.0f);
    if (name == "AmbientColor") return Vector4(1.0f);
    if (name == "_FogColor") return Vector4(0.86f, 0.88f, 0.89f, 1.0f);
    return Vector4(0.0f);
}

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero and is 0 when there is no log. The buffer holds at least
    // one character, and the loop below strips trailing zeros and newlines.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// Returns 0 on failure, which GL never uses as a shader name, with the reason in error and the
// shader already deleted.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const std::string& programName, const std::string& vertex,
                                            const std::string& fragment, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return nullptr;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    std::unique_ptr<GlProgram> result(new GlProgram());
    result->name = programName;
    result->program = glCreateProgram();
    glAttachShader(result->program, vs);
    glAttachShader(result->program, fs);
    // Takes effect at the next link, so it must come before glLinkProgram.
    glBindFragDataLocation(result->program, 0, "o_Color");
    glLinkProgram(result->program);
    // GL only marks attached shaders for deletion; they go when the program does. Doing it here
    // covers the failed link below as well, where result's destructor deletes the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(result->program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "link: " + InfoLog(result->program, true);
        return nullptr;
    }

    const GLuint id = result->program;
    // A uniform the program does not use gets location -1, which the glUniform calls silently
    // ignore.
    result->fixed = {glGetUniformLocation(id, "u_View"), glGetUniformLocation(id, "u_Projection"),
                     glGetUniformLocation(id, "u_LightDirection"), glGetUniformLocation(id, "u_LightColor"),
                     glGetUniformLocation(id, "u_Ambient"),
                     glGetUniformLocation(id, "u_Softness"), glGetUniformLocation(id, "u_ShadowStrength")};

    GLint count = 0;
    // Counts samplers only, so two samplers with a float listed between them get units 0 and 1.
    int units = 0;
    glGetProgramiv(result->program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char buffer[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(result->program, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
        const std::string uniform(buffer, static_cast<std::size_t>(length));
        if (uniform.empty() || uniform.starts_with("u_") || uniform.starts_with("gl_")) continue;
        const GLint location = glGetUniformLocation(result->program, uniform.c_str());
        if (type == GL_SAMPLER_2D) {
            result->properties.push_back({uniform, PropertyKind::Texture, location, Vector4(0.0f), units++});
            continue;
        }
        if (type != GL_FLOAT && type != GL_FLOAT_VEC4) continue;
        result->properties.push_back(
            {uniform, type == GL_FLOAT ? PropertyKind::Float : PropertyKind::Color, location, DefaultOf(uniform)});
    }
    return result;
}

GlProgram::~GlProgram() {
    if (program) glDeleteProgram(program);
}

// The glUniform calls write to the program in use, so this one must be made current first.
void GlProgram::ApplyProperties(const ShaderProperties* overrides, const ShaderProperties& material,
                                const ShaderProperties* globals, const TextureBinder& bind) const {
    // Tests the pointer, not the value: an _Opacity of 0 in the material still wins over 1 in the
    // globals.
    const auto first = [&](auto find, const std::string& name) {
        auto value = overrides ? (overrides->*find)(name) : nullptr;
        if (!value) value = (material.*find)(name);
        if (!value && globals) value = (globals->*find)(name);
        return value;
    };
    for (const Property& p : properties) {
        if (p.kind == PropertyKind::Float) {
            const float* value = first(&ShaderProperties::FindFloat, p.name);
            glUniform1f(p.location, value ? *value : p.fallback.x);
        } else if (p.kind == PropertyKind::Color) {
            const Vector4* value = first(&ShaderProperties::FindColor, p.name);
            const Vector4 color = value ? *value : p.fallback;
            glUniform4f(p.location, color.r, color.g, color.b, color.a);
        } else {
            const Texture* texture = first(&ShaderProperties::FindTexture, p.name);
            // The unit is selected before bind runs, so if bind itself binds a texture in order to
            // upload it, only this unit is touched, and the next call sets it again.
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + p.unit));
            glBindTexture(GL_TEXTURE_2D, texture ? bind(*texture) : 0);
            // A sampler takes the number of its unit, not the texture's name.
            glUniform1i(p.location, p.unit);
        }
    }
    // Leaves unit 0 active, so that later texture calls do not land on the last sampler's unit.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::gl
