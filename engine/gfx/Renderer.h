#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/TextureStore.h"

namespace engine {

/// An area of the drawing surface in pixels, from its lower left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Plays draw lists with OpenGL ES 2. The context, with eight stencil bits, must be current for its whole life.
class Renderer {
public:
    /// Throws std::runtime_error when the driver refuses the shaders.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears the surface to black and stretches the list's screen over the viewport.
    void draw(const DrawList& list, const Viewport& viewport);
    /// The opaque pixels last drawn in the viewport.
    Image capture(const Viewport& viewport) const;
    std::size_t uploadedBytes() const { return textures_.bytes(); }

private:
    /// A linked shader pair and the places of its uniforms.
    struct Program {
        unsigned id = 0;
        int screen = -1;
        int threshold = -1;
    };

    static Program link(const char* fragmentEnd);
    void upload(const DrawList& list);
    void applyStencil(const DrawList::Batch& batch) const;
    void drawQuads(std::size_t firstVertex, std::size_t vertexCount) const;

    Program colorProgram_;
    Program maskProgram_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::vector<DrawList::Vertex> vertices_;
    TextureStore textures_;
};

} // namespace engine
