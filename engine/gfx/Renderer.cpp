/*
 * Draws a list of quads with two shader programs, one for colour and one that shapes stencil
 * masks. The constructor binds the vertex and index buffers and enables the attributes, and the
 * drawing methods rely on that state staying in place. For each frame, all vertices go up in one
 * buffer, then each batch sets its scissor, stencil and texture and draws its share of that
 * buffer. Colours are blended as premultiplied.
 */
#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

/// As many as 16-bit indices reach.
constexpr std::size_t kVerticesPerCall = 65536;

/// One input of the vertex shader; its place in the table is its location.
struct Attribute {
    const char* name;
    GLint count;
    // Bytes reach the shader scaled to 0..1, floats as they are; `drawQuads` decides this by the
    // type.
    GLenum type;
    std::size_t offset;
};

// Each input reads neighbouring members from its offset on: `place` takes four floats from x, the
// position and then the texture coordinates, and `look` three bytes from grey. Moving members
// within Vertex breaks this without a compile error.
constexpr Attribute kAttributes[] = {
    {"place", 4, GL_FLOAT, offsetof(Vertex, x)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {"look", 3, GL_UNSIGNED_BYTE, offsetof(Vertex, grey)},
};

// Maps 0..screen to GL's -1..1: on a screen 800 wide, x = 600 becomes 600 / 800 * 2 - 1 = 0.5.
constexpr const char* kVertexShader = R"(
uniform vec2 screen;
attribute vec4 place;
attribute vec4 color;
attribute vec3 look;
varying vec2 texel;
varying vec4 tint;
varying vec3 style;
void main() {
    gl_Position = vec4(place.xy / screen * 2.0 - 1.0, 0.0, 1.0);
    texel = place.zw;
    tint = color;
    style = look;
})";

// The negative bias keeps pictures sharp in a window of half the design size; below that the mipmaps take over.
constexpr const char* kFragmentStart = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float threshold;
varying vec2 texel;
varying vec4 tint;
varying vec3 style;
void main() {
    vec4 pixel = max(texture2D(picture, texel, -0.5), style.y);
    pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), style.x);
    pixel.rgb = mix(pixel.rgb, vec3(pixel.a), style.z);
    gl_FragColor = pixel * tint;
)";
// Closes the main function that kFragmentStart leaves open.
constexpr const char* kColorEnd = "}";
// A discarded pixel does not reach the stencil buffer, so only pixels above the threshold shape
// the mask.
constexpr const char* kMaskEnd = "if (gl_FragColor.a <= threshold) discard; }";

// Compile errors are not looked at here; they make the link fail, which `link` reports. Deleting
// the shader only marks it: it lives as long as the program it is attached to.
void attachShader(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Two triangles, 0 1 2 and 0 2 3, for each of 16384 quads. The last quad starts at 65532, so the
// highest index is 65535 and still fits 16 bits.
std::vector<GLushort> quadIndices()
{
    std::vector<GLushort> indices;
    indices.reserve(kVerticesPerCall / 4 * 6);
    for (std::size_t first = 0; first < kVerticesPerCall; first += 4)
        for (std::size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(first + corner));
    return indices;
}

// Rounds the edges and not the size, so that clips which touch on the screen also touch in pixels.
// With a screen of 100 on 125 pixels, a clip from 33 to 67 covers columns 41 to 84, and its
// neighbour starts at 84. An inverted box becomes empty, since GL refuses a negative size and
// would keep the previous scissor.
void setScissor(const DrawList::Box& clip, Size screen, const Viewport& viewport)
{
    const auto column = [&](float x) { return static_cast<int>(std::lround(x / screen.width * viewport.width)); };
    const auto row = [&](float y) { return static_cast<int>(std::lround(y / screen.height * viewport.height)); };
    glScissor(viewport.x + column(clip.left), viewport.y + row(clip.bottom),
              std::max(0, column(clip.right) - column(clip.left)), std::max(0, row(clip.top) - row(clip.bottom)));
}

} // namespace

Renderer::Renderer() : colorProgram_(link(kColorEnd)), maskProgram_(link(kMaskEnd))
{
    const std::vector<GLushort> indices = quadIndices();
    glGenBuffers(1, &indexBuffer_);
    // Stays bound, which is why `drawQuads` can pass a null offset for the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    // Stays bound for `upload` and for the attribute pointers.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (GLuint location = 0; location < std::size(kAttributes); ++location)
        glEnableVertexAttribArray(location);
    glEnable(GL_BLEND);
    // The source is added unscaled, as its colour is already multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Where the test passes, the reference value is stored, limited to the bits of the stencil
    // mask. `applyStencil` chooses both.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(colorProgram_.id);
    glDeleteProgram(maskProgram_.id);
}

Renderer::Program Renderer::link(const char* fragmentEnd)
{
    const GLuint id = glCreateProgram();
    attachShader(id, GL_VERTEX_SHADER, kVertexShader);
    attachShader(id, GL_FRAGMENT_SHADER, std::string(kFragmentStart) + fragmentEnd);
    // Locations take effect at linking, so they are set before it. Both programs then share one
    // set of attribute pointers.
    for (GLuint location = 0; location < std::size(kAttributes); ++location)
        glBindAttribLocation(id, location, kAttributes[location].name);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[256] = {};
        glGetProgramInfoLog(id, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("the graphics driver refused the shaders: ") + reason);
    }
    // A uniform that a program does not use, such as the threshold in the colour program, has the
    // location -1.
    return {id, glGetUniformLocation(id, "screen"), glGetUniformLocation(id, "threshold")};
}

void Renderer::draw(const DrawList& list, const Viewport& viewport)
{
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Clearing obeys the scissor and the colour mask, and the previous frame may have left both
    // narrowed.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    upload(list);

    // Batches lie in the buffer in list order, so a running sum finds the start of each.
    std::size_t firstVertex = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        setScissor(batch.clip, list.screen(), viewport);
        applyStencil(batch);
        if (batch.texture)
            textures_.bind(*batch.texture);
        drawQuads(firstVertex, batch.vertices.size());
        firstVertex += batch.vertices.size();
    }
    textures_.endFrame();
}

Image Renderer::capture(const Viewport& viewport) const
{
    Image image(viewport.width, viewport.height);
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // GL gives the bottom row first, an Image starts at the top. Rows are swapped in pairs: of
    // five, 0 with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    for (Color& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

void Renderer::upload(const DrawList& list)
{
    // Uniforms belong to a program, so both need the screen size.
    for (const Program& program : {colorProgram_, maskProgram_}) {
        glUseProgram(program.id);
        glUniform2f(program.screen, list.screen().width, list.screen().height);
    }
    // Keeps its capacity, so that later frames seldom allocate.
    vertices_.clear();
    for (const DrawList::Batch& batch : list.batches())
        vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
}

// Sets up masking for one batch. A batch that shapes a mask writes only stencil bits and no
// colour. Its program must be in use before the threshold is set.
void Renderer::applyStencil(const DrawList::Batch& batch) const
{
    const DrawList::Stencil& stencil = batch.stencil;
    const GLboolean colored = !stencil.shapesMask;
    glColorMask(colored, colored, colored, colored);
    glUseProgram(colored ? colorProgram_.id : maskProgram_.id);
    // At -1 no pixel is discarded, not even a fully transparent one, so the whole quads shape the
    // mask.
    if (stencil.shapesMask)
        glUniform1f(maskProgram_.threshold, stencil.alphaThreshold < 1 ? stencil.alphaThreshold : -1);

    if (stencil.required || stencil.written)
        glEnable(GL_STENCIL_TEST);
    else
        glDisable(GL_STENCIL_TEST);
    // Also limits the clear below, so that starting a mask leaves the bits of the others alone.
    glStencilMask(stencil.written);
    // Only the required bits are compared; the written bit in the reference is there to be stored.
    // With required 1 and written 2 the reference is 3: pixels that have bit 1 get bit 2.
    // Inverted, the reference is 1, so the shapes remove bit 2, which the clear below has set
    // everywhere in the clip.
    glStencilFunc(GL_EQUAL, stencil.required | (stencil.inverted ? 0 : stencil.written), stencil.required);
    if (batch.startsMask) {
        glClearStencil(stencil.inverted ? stencil.written : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
}

// Splits a batch at the reach of 16-bit indices and moves the attribute pointers for each piece,
// as the indices start at 0 every time. 100000 vertices become 16384 quads and then 8616. Vertices
// come in fours.
void Renderer::drawQuads(std::size_t firstVertex, std::size_t vertexCount) const
{
    for (std::size_t done = 0; done < vertexCount; done += kVerticesPerCall) {
        for (GLuint location = 0; location < std::size(kAttributes); ++location) {
            const Attribute& attribute = kAttributes[location];
            const std::size_t offset = (firstVertex + done) * sizeof(Vertex) + attribute.offset;
            // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer
            const auto* start = reinterpret_cast<const void*>(offset);
            glVertexAttribPointer(location, attribute.count, attribute.type, attribute.type == GL_UNSIGNED_BYTE,
                                  sizeof(Vertex), start);
        }
        const std::size_t quads = std::min(kVerticesPerCall, vertexCount - done) / 4;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

} // namespace engine
