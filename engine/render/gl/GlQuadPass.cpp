/*
 * Turns batches of screen-space quads into triangles on the CPU, uploads them in one go and draws
 * them run by run. Draw builds the vertices in batch order, and Flush picks a slice of them for
 * each run, so the two must agree on six vertices per quad. Flush gets its texture from
 * TextureFor, which uploads whole pictures or just their changed part and stamps each use with the
 * frame counter. EndFrame moves that counter on and drops copies whose stamp is too old, so it has
 * to be called once per frame.
 */
#include "engine/render/gl/GlQuadPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlProgram.h"

namespace engine::gl {
namespace {

// Per vertex: position (2), texture coordinate (2), colour (4), textured (1).
constexpr int FLOATS_PER_VERTEX = 9;
// A texture nobody drew for this many frames is dropped from the GPU.
constexpr std::uint64_t TEXTURE_KEEP_FRAMES = 300;

// Positions arrive in pixels with y running up, and main maps 0..u_Screen to clip space -1..1: on
// a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
constexpr const char* VERTEX = R"(#version 330 core
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in float a_Textured;
uniform vec2 u_Screen;
out vec2 v_Uv;
out vec4 v_Color;
out float v_Textured;
void main() {
    gl_Position = vec4(a_Position / u_Screen * 2.0 - 1.0, 0.0, 1.0);
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Textured = a_Textured;
}
)";

constexpr const char* FRAGMENT = R"(#version 330 core
in vec2 v_Uv;
in vec4 v_Color;
in float v_Textured;
uniform sampler2D u_Texture;
out vec4 o_Color;
void main() {
    // Plain quads share a run with textured ones: they sample nothing.
    vec4 texel = v_Textured > 0.5 ? texture(u_Texture, v_Uv) : vec4(1.0);
    o_Color = v_Color * texel;
}
)";

// GL takes a byte offset into the bound buffer in the shape of a pointer: Offset(4), where the
// colour starts, is byte 16.
void* Offset(std::size_t floats) { return reinterpret_cast<void*>(floats * sizeof(float)); }

// The pixels whose centres lie inside the clip rect, as the scissor box.
void Scissor(const Vector4& clip) {
    // A negative width is the mark for "no clip". A width of zero is a real clip and hides
    // everything.
    if (clip.z < 0.0f) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Pixel i has its centre at i + 0.5. A clip from x = 10.6 with width 4 ends at 14.6: x0 =
    // ceil(10.1) = 11 and x1 = floor(14.1) + 1 = 15, so pixels 11 to 14 are drawn.
    const auto x0 = static_cast<GLint>(std::ceil(clip.x - 0.5f)), y0 = static_cast<GLint>(std::ceil(clip.y - 0.5f));
    const auto x1 = static_cast<GLint>(std::floor(clip.x + clip.z - 0.5f)) + 1;
    const auto y1 = static_cast<GLint>(std::floor(clip.y + clip.w - 0.5f)) + 1;
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects negative sizes and would keep the previous box, so a clip with a negative
    // height becomes an empty one.
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace

std::unique_ptr<GlQuadPass> GlQuadPass::Create(std::string& error) {
    std::unique_ptr<GlQuadPass> pass(new GlQuadPass());
    pass->program = GlProgram::Build("Quads", VERTEX, FRAGMENT, error);
    if (!pass->program) return nullptr;
    const GLuint id = pass->program->Id();
    pass->screenUniform = glGetUniformLocation(id, "u_Screen");
    pass->textureUniform = glGetUniformLocation(id, "u_Texture");

    // The vertex array remembers the attribute layout and the buffer bound when each pointer was
    // set, so Draw only has to refill that buffer and bind the array.
    glGenVertexArrays(1, &pass->vertexArray);
    glBindVertexArray(pass->vertexArray);
    glGenBuffers(1, &pass->vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, pass->vertexBuffer);
    const GLsizei stride = FLOATS_PER_VERTEX * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(2));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(4));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, Offset(8));
    glBindVertexArray(0);
    return pass;
}

// Names still 0 were never made, as when the shader failed in Create, and are passed over. The
// program goes afterwards, with the members.
GlQuadPass::~GlQuadPass() {
    for (auto& [id, texture] : textures) glDeleteTextures(1, &texture.name);
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
}

// Returns the GL name for a texture, or 0 for an empty picture. A copy of the current version is
// returned as it is; one of the same size with a known changed region gets only that region;
// everything else is uploaded whole. The name is left bound only when something was uploaded, so
// Flush binds the result itself.
unsigned int GlQuadPass::TextureFor(const Texture& texture) {
    const Image& image = texture.Pixels();
    if (image.IsEmpty()) return 0;
    GpuTexture& gpu = textures[texture.Id()];
    // Stamped before the early return below, so that a texture which never changes also counts as
    // used and survives EndFrame.
    gpu.lastUsed = frame;
    if (gpu.name && gpu.version == texture.Version()) return gpu.name;
    const bool resized = gpu.width != image.width || gpu.height != image.height;
    // Asked with the version the GPU copy holds, so it has to come before gpu.version is moved on.
    // No answer means a full upload.
    const auto changed = gpu.name && !resized ? texture.ChangedSince(gpu.version) : std::nullopt;
    if (!gpu.name) glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gpu.version = texture.Version();
    if (changed) {
        // An atlas page that took a few pictures: only their part goes up.
        UploadPart(image, *changed);
        return gpu.name;
    }
    // Rows go up top first, so v = 0 is the picture's top row.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    gpu.width = image.width;
    gpu.height = image.height;
    // Only level 0 is uploaded, while GL's default minifying filter expects mipmaps; without this
    // the texture would be incomplete and not sample its picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return gpu.name;
}

// Copies one rectangle of the picture into the texture currently bound, which must already have
// storage of the picture's size.
void GlQuadPass::UploadPart(const Image& image, const TextureRegion& region) {
    if (region.width <= 0 || region.height <= 0) return;
    // Byte offset of the region's first pixel: for a picture 256 wide and a region at (10, 2) it
    // is (2 * 256 + 10) * 4 = 2088.
    const std::size_t first =
        (static_cast<std::size_t>(region.y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(region.x)) * 4;
    // The region's rows lie a full picture width apart in memory. The setting belongs to the
    // context, so it goes back to 0 below, or later uploads would step through their rows wrongly.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.rgba.data() + first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// Draws over whatever framebuffer is bound, with the viewport set to all of it. Depth test,
// culling and depth writes are switched back on at the end for the 3D path; blending stays on and
// the viewport stays changed.
void GlQuadPass::Draw(const QuadBatch& batch, Vector2Int screenSize) {
    if (batch.quads.empty()) return;
    vertices.clear();
    for (const Quad& q : batch.quads) {
        const float x0 = q.rect.x, y0 = q.rect.y, x1 = q.rect.x + q.rect.z, y1 = q.rect.y + q.rect.w;
        // Screen y runs up, texture v down: the top edge takes v0.
        const float corners[6][4] = {{x0, y0, q.uv.x, q.uv.w}, {x1, y0, q.uv.z, q.uv.w}, {x1, y1, q.uv.z, q.uv.y},
                                     {x0, y0, q.uv.x, q.uv.w}, {x1, y1, q.uv.z, q.uv.y}, {x0, y1, q.uv.x, q.uv.y}};
        const float textured = q.texture ? 1.0f : 0.0f;
        const float cosine = std::cos(q.angle), sine = std::sin(q.angle);
        for (const auto& c : corners) {
            // Turns the corner around the pivot, counter-clockwise for a positive angle in
            // radians: with the pivot at (0, 0) and a quarter turn, (1, 0) goes to (0, 1). An
            // angle of exactly 0 keeps the corner untouched, free of rounding.
            const Vector2 from = Vector2(c[0], c[1]) - q.pivot;
            const Vector2 at = q.angle == 0.0f ? Vector2(c[0], c[1])
                                               : q.pivot + Vector2(from.x * cosine - from.y * sine, from.x * sine + from.y * cosine);
            vertices.insert(vertices.end(), {at.x, at.y, c[2], c[3], q.color.r, q.color.g, q.color.b, q.color.a, textured});
        }
    }
    glUseProgram(program->Id());
    glUniform2f(screenUniform, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    glUniform1i(textureUniform, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    // A quad with a negative width or height winds the other way round and would vanish with
    // culling on.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    // TextureFor and Flush bind on the active unit, and the sampler was set to read unit 0.
    glActiveTexture(GL_TEXTURE0);
    QuadRuns::Split(batch.quads, runs);
    for (const QuadRun& run : runs) Flush(run);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

void GlQuadPass::Flush(const QuadRun& run) {
    glBindTexture(GL_TEXTURE_2D, run.texture ? TextureFor(*run.texture) : 0);
    Scissor(run.clip);
    // Runs count in quads, the buffer in vertices: a run of 2 quads starting at quad 3 draws the
    // 12 vertices from 18 to 29.
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first * 6), static_cast<GLsizei>(run.count * 6));
    ++drawCalls;
}

// A texture last drawn in frame 100 is deleted once the counter reaches 401, the first value more
// than 300 past its stamp. If it is drawn again later, TextureFor finds no entry and uploads it
// anew.
void GlQuadPass::EndFrame() {
    lastDrawCalls = drawCalls;
    drawCalls = 0;
    ++frame;
    for (auto it = textures.begin(); it != textures.end();) {
        if (frame - it->second.lastUsed > TEXTURE_KEEP_FRAMES) {
            glDeleteTextures(1, &it->second.name);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
