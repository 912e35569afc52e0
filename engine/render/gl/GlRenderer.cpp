/*
 * Draws each frame into a framebuffer of the renderer's own and copies it to the window at the
 * end. The calls follow a fixed order: BeginFrame, then BeginView before the draws it applies to,
 * then EndFrame; the draw calls do nothing while inFrame is false. The two Begin calls store their
 * setups, and Draw reads camera and lighting from there for each batch. Meshes and textures reach
 * the GPU when a draw first needs them. Errors from GL are collected at a few points and logged
 * with the place where they were noticed.
 */
#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlQuadPass.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine::gl {
namespace {

// Vertices and instances are uploaded as raw memory, with sizeof as the stride. A vertex is
// position 3 + normal 3 + colour 4 = 10 floats, an instance matrix 16 + colour 4 + sway 1 = 21; a
// new field needs its own attribute in Upload and in the vertex shader.
static_assert(sizeof(Vertex) == 10 * sizeof(float), "the vertex layout below assumes packed floats");
static_assert(sizeof(InstanceData) == 21 * sizeof(float), "the instance layout below assumes packed floats");

// Past this many GL errors the log stops repeating them.
constexpr int MAX_REPORTED_ERRORS = 8;

const char* ErrorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
        default: return "GL error";
    }
}

// Counts bytes, to go with offsetof, while the function of the same name in GlQuadPass.cpp counts
// floats.
void* Offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

}  // namespace

GlRenderer::GlRenderer(Window& target) : window(target) {}

// When Initialise fails, the half-built renderer is destroyed on return, and its destructor copes
// with the parts that were never made.
std::unique_ptr<GlRenderer> GlRenderer::Create(Window& window, std::string* error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(window));
    std::string reason;
    if (!renderer->Initialise(reason)) {
        Log::Error("The OpenGL renderer cannot start: " + reason);
        if (error) *error = reason;
        return nullptr;
    }
    Log::Info("OpenGL renderer: " + renderer->version + " on the '" + window.VideoDriver() + "' video driver");
    return renderer;
}

// Makes everything that a frame relies on and stops at the first failure with the reason in error.
// The context has to be current before the first GL query, and the version is checked before any
// shader is built.
bool GlRenderer::Initialise(std::string& error) {
    window.MakeCurrent();
    const int glVersion = epoxy_gl_version();
    // glGetString may return null, which std::string must not be built from, hence the fallback
    // words.
    const auto* versionText = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* rendererText = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    version = std::string(versionText ? versionText : "unknown version") + ", " +
              (rendererText ? rendererText : "unknown renderer");
    // epoxy gives the version as ten times the major number plus the minor one, so 3.3 is 33 and
    // 4.6 is 46.
    if (glVersion < 33) {
        error = "OpenGL 3.3 is needed, the context has " + version;
        return false;
    }
    std::string buildError;
    lit = GlProgram::Build("Lit", GlShaders::Vertex(), GlShaders::Fragment(true), buildError);
    if (!lit) {
        error = "the Lit shader does not build: " + buildError;
        return false;
    }
    unlit = GlProgram::Build("Unlit", GlShaders::Vertex(), GlShaders::Fragment(false), buildError);
    if (!unlit) {
        error = "the Unlit shader does not build: " + buildError;
        return false;
    }
    quads = GlQuadPass::Create(buildError);
    if (!quads) {
        error = "the 2D shader does not build: " + buildError;
        return false;
    }
    textures = std::make_unique<GlTextureCache>();
    // Made here already, at the window's size, so that a framebuffer that cannot be had stops the
    // start instead of the first frame.
    EnsureFramebuffer(DrawableSize());
    if (!framebuffer) {
        error = "the frame buffer could not be made";
        return false;
    }
    // The resting state that Draw counts on without setting it again. With GL_LEQUAL a surface
    // drawn later at exactly the same depth still shows. GlQuadPass turns depth test and culling
    // off and must turn them on again.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    ReportErrors("start-up");
    return true;
}

GlRenderer::~GlRenderer() {
    // Deletes act on whichever context is current, so this one is made current before any name is
    // released.
    window.MakeCurrent();
    for (auto& [id, mesh] : meshes) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        const GLuint buffers[] = {mesh.vertices, mesh.indices, mesh.instances};
        glDeleteBuffers(3, buffers);
    }
    // Released here by hand, while the context is known to be current, since these objects delete
    // GL names of their own.
    lit.reset();
    unlit.reset();
    quads.reset();
    textures.reset();
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colorBuffer) glDeleteRenderbuffers(1, &colorBuffer);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
}

RendererFeatures GlRenderer::Features() const {
    RendererFeatures features;
    features.drawsPixels = true;
    features.instancing = true;
    features.readsPixels = true;
    features.presents = !window.IsOffscreen();
    return features;
}

Vector2Int GlRenderer::DrawableSize() const { return window.DrawableSize(); }

// Makes the framebuffer or gives it a new size; with the same size it returns at once and binds
// nothing, which is why BeginFrame binds it afterwards. On failure all names go back to 0.
void GlRenderer::EnsureFramebuffer(Vector2Int size) {
    // A window can report a size of 0, for which no usable framebuffer exists, so each side is at
    // least 1.
    size = glm::max(size, Vector2Int(1));
    if (framebuffer && size == framebufferSize) return;
    if (!framebuffer) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glGenRenderbuffers(1, &depthBuffer);
    }
    // Resizing gives the same renderbuffers new storage, so their names stay valid but their
    // contents are lost.
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The OpenGL frame buffer is incomplete");
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &colorBuffer);
        glDeleteRenderbuffers(1, &depthBuffer);
        // With the names at 0, the next BeginFrame starts from scratch instead of drawing into an
        // incomplete framebuffer.
        framebuffer = colorBuffer = depthBuffer = 0;
        framebufferSize = Vector2Int(0);
        return;
    }
    framebufferSize = size;
    hasFinishedFrame = false;  // the old pixels are gone
}

// A size in the setup counts only when both sides are positive; otherwise the window's size is
// used. The globals in the setup are kept as a pointer that each Draw reads, so they must live
// until the frame's last draw. Without a framebuffer inFrame stays false and the rest of the frame
// is skipped.
void GlRenderer::BeginFrame(const FrameSetup& setup) {
    window.MakeCurrent();
    frame = setup;
    EnsureFramebuffer(setup.size.x > 0 && setup.size.y > 0 ? setup.size : DrawableSize());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    inFrame = framebuffer != 0;
}

// Sets camera and viewport for the draws that follow; a frame may hold several views, each
// clearing colour, depth, both or nothing. The viewport is in pixels from the bottom left, and
// fractions are cut off.
void GlRenderer::BeginView(const ViewSetup& setup) {
    if (!inFrame) return;
    view = setup;
    const auto x = static_cast<GLint>(setup.viewport.x), y = static_cast<GLint>(setup.viewport.y);
    const auto w = static_cast<GLsizei>(setup.viewport.z), h = static_cast<GLsizei>(setup.viewport.w);
    glViewport(x, y, w, h);
    GLbitfield clear = 0;
    if (setup.clearColor) {
        const Vector4& c = setup.clearColorValue;
        glClearColor(c.r, c.g, c.b, c.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (setup.clearDepth) clear |= GL_DEPTH_BUFFER_BIT;
    if (clear) {
        // Clears stay inside the camera's rect.
        glEnable(GL_SCISSOR_TEST);
        // glClear ignores the viewport but obeys the scissor box, so the box is what protects the
        // other views in the frame.
        glScissor(x, y, w, h);
        // Clearing depth obeys the depth mask, which a transparent batch leaves off. Without this
        // line the depth of an earlier view or frame would remain.
        glDepthMask(GL_TRUE);
        glClear(clear);
        glDisable(GL_SCISSOR_TEST);
    }
}

// Looks the mesh up by its id alone and uploads it when the id is new. The reference stays good
// while other meshes are added, since an unordered_map does not move its elements.
GlRenderer::GpuMesh& GlRenderer::Upload(const Mesh& mesh) {
    const auto found = meshes.find(mesh.Id());
    if (found != meshes.end()) return found->second;
    GpuMesh gpu;
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);

    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(Vertex)),
                 mesh.Vertices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, color)));

    glGenBuffers(1, &gpu.indices);
    // This binding is stored in the vertex array itself, so the index buffer must not be unbound
    // before the vertex array is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<int>(mesh.Indices().size());

    // Per instance: the model matrix as four column attributes, the colour, the sway.
    glGenBuffers(1, &gpu.instances);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instances);
    // A mat4 attribute takes four locations, one per column: column 2 is location 5 and starts 32
    // bytes into the matrix. The matrix fills 3 to 6, so the colour comes at 7. A divisor of 1
    // moves on once per instance instead of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              Offset(offsetof(InstanceData, model) + column * sizeof(Vector4)));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData), Offset(offsetof(InstanceData, color)));
    glVertexAttribDivisor(7, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, sizeof(InstanceData), Offset(offsetof(InstanceData, sway)));
    glVertexAttribDivisor(8, 1);

    glBindVertexArray(0);
    return meshes.emplace(mesh.Id(), gpu).first->second;
}

const GlProgram& GlRenderer::ProgramFor(const std::string& shader) {
    if (shader == Material::UNLIT) return *unlit;
    // insert tells whether the name is new, so an unknown shader is reported on its first use and
    // not for each batch.
    if (shader != Material::LIT && unknownShaders.insert(shader).second)
        Log::Warning("Unknown shader '" + shader + "': drawing with Lit");
    return *lit;
}

// Uploads the mesh if needed, fills the uniforms of its program, then draws all instances in one
// call. A batch lacking mesh, material, instances or indices is skipped.
void GlRenderer::Draw(const DrawBatch& batch) {
    if (!inFrame || !batch.mesh || !batch.material || batch.instances.empty() || batch.mesh->Indices().empty())
        return;
    GpuMesh& mesh = Upload(*batch.mesh);
    const GlProgram& program = ProgramFor(batch.material->Shader());
    // glUniform calls write to the program in use, so this comes before all of them. A place of -1
    // is silently ignored by GL, so uniforms missing from the Unlit program need no check.
    glUseProgram(program.Id());
    const auto& u = program.Fixed();
    glUniformMatrix4fv(u.view, 1, GL_FALSE, &view.view[0][0]);
    glUniformMatrix4fv(u.projection, 1, GL_FALSE, &view.projection[0][0]);
    // Normalising a zero vector divides by zero, so a light without a direction shines straight
    // down.
    const Vector3 light = glm::length(frame.lighting.direction) > 0.0f ? glm::normalize(frame.lighting.direction)
                                                                       : Vector3(0.0f, -1.0f, 0.0f);
    const Vector3 lightColor = frame.lighting.color * frame.lighting.intensity;
    glUniform3f(u.lightDirection, light.x, light.y, light.z);
    glUniform3f(u.lightColor, lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(u.ambient, frame.lighting.ambient.r, frame.lighting.ambient.g, frame.lighting.ambient.b);
    glUniform1f(u.softness, frame.lighting.softness);
    glUniform1f(u.shadowStrength, frame.lighting.shadowStrength);
    program.ApplyProperties(batch.overrides, batch.material->Properties(), frame.globals,
                            [this](const Texture& texture) { return textures->NameFor(texture); });

    // Transparent batches are hidden by nearer opaque surfaces but write no depth, so they do not
    // hide each other and blend in the order they are drawn. The opaque case sets both states too,
    // because an earlier transparent batch or the 2D path leaves blending on.
    if (batch.transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }

    glBindVertexArray(mesh.vertexArray);
    // The vertex array already knows this buffer by name from Upload, so new contents are enough
    // and the attribute pointers stay as they are.
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    // A fresh store each draw, so the driver need not wait for the last one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.instances.size_bytes()), batch.instances.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
    glBindVertexArray(0);
}

// The quad pass sets the viewport to the whole frame, so a Draw that follows needs a new BeginView
// to get its camera's rect back.
void GlRenderer::DrawQuads(const QuadBatch& batch) {
    if (!inFrame || batch.quads.empty()) return;
    quads->Draw(batch, framebufferSize);
    ReportErrors("the 2D path");
}

// Ends the frame for both texture caches, copies the colour to the window and presents it. Without
// a frame begun it does nothing, so a second call is harmless.
void GlRenderer::EndFrame() {
    if (!inFrame) return;
    inFrame = false;
    quads->EndFrame();
    textures->EndFrame();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    const Vector2Int target = glm::max(window.DrawableSize(), Vector2Int(1));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The copy stretches when the sizes differ: a 640 x 360 frame in a 1280 x 720 window shows
    // each pixel as a 2 x 2 block. A blit obeys the scissor test, so BeginView and the quad pass
    // must leave it off.
    glBlitFramebuffer(0, 0, framebufferSize.x, framebufferSize.y, 0, 0, target.x, target.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    window.Present();
    hasFinishedFrame = true;
    ReportErrors("the frame");
}

std::size_t GlRenderer::LastQuadDrawCalls() const { return quads->LastDrawCalls(); }

// Gives false and leaves out untouched until a frame has been finished, and again after a resize
// until the next one ends.
bool GlRenderer::ReadPixels(Image& out) {
    if (!hasFinishedFrame || !framebuffer) return false;
    window.MakeCurrent();
    Image image(framebufferSize.x, framebufferSize.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL's rows run from the bottom up; images from the top down. A frame
    // is opaque whatever alpha blending left in the buffer.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    out = Image(image.width, image.height);
    // In a picture of 3 rows, row 0 is taken from GL's row 2, row 1 from row 1 and row 2 from row
    // 0.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&out.rgba[static_cast<std::size_t>(y) * row],
                    &image.rgba[static_cast<std::size_t>(image.height - 1 - y) * row], row);
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    ReportErrors("reading pixels");
    return true;
}

// Each glGetError call takes away one recorded error, so the loop runs until none is left; a
// leftover would be blamed on the next place that asks. The count runs over the renderer's whole
// life, and past the limit errors are still cleared but no longer logged.
void GlRenderer::ReportErrors(const char* where) {
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        if (reportedErrors++ < MAX_REPORTED_ERRORS)
            Log::Error(std::string("OpenGL reported ") + ErrorName(error) + " during " + where);
    }
}

}  // namespace engine::gl
