/*
 * Keeps one GL copy per texture, keyed by the texture's address, and counts the bytes of all
 * copies. Binding uploads a texture on first use and later sends just the rows edited since the
 * last bind. The end of a frame drops copies whose texture is gone, then, while over budget, those
 * bound longest ago. The GL context must be current for all of this, the destructor included.
 */
#include "engine/gfx/TextureStore.h"

#include "engine/base/Log.h"
#include "engine/gfx/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr std::size_t kBudgetBytes = 96u << 20;

void uploadFull(const Image& image)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

void uploadCompact(const Image& image)
{
    // Five bits of red, six of green and five of blue: 255, 128, 8 becomes 31, 32, 1.
    std::vector<GLushort> packed(image.pixels.size());
    std::ranges::transform(image.pixels, packed.begin(), [](Color pixel) {
        return static_cast<GLushort>((pixel.r >> 3) << 11 | (pixel.g >> 2) << 5 | pixel.b >> 3);
    });
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, image.width, image.height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                 packed.data());
}

/// A file that cannot be decoded is reported and draws nothing.
void uploadFile(const Texture& texture)
{
    std::optional<Image> image = Image::load(texture.path());
    if (!image) {
        reportMissing(texture.path());
        // The single pixel gives the texture a valid copy, so later binds do not try the file
        // again.
        uploadFull(Image(1, 1));
        return;
    }
    image->premultiply();
    if (texture.isCompact())
        uploadCompact(*image);
    else
        uploadFull(*image);
}

} // namespace

TextureStore::TextureStore()
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    mipmapsAnySize_ = extensions && std::strstr(extensions, "GL_OES_texture_npot");
    // Rows of 16-bit pixels have an even length but not always a multiple of four: three pixels
    // take 6 bytes, where the default alignment would read 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
}

TextureStore::~TextureStore()
{
    while (!copies_.empty())
        drop(copies_.begin());
}

void TextureStore::bind(Texture& texture)
{
    auto found = copies_.find(&texture);
    // A new texture may have the address of a dead one.
    if (found != copies_.end() && found->second.source.expired()) {
        drop(found);
        found = copies_.end();
    }
    // Taken even when the whole canvas is about to be uploaded, so the next bind does not send
    // these rows again.
    const Texture::Rows edited = texture.takeEditedRows();
    if (found == copies_.end()) {
        found = copies_.emplace(&texture, upload(texture)).first;
        bytes_ += found->second.bytes;
    } else {
        glBindTexture(GL_TEXTURE_2D, found->second.id);
        if (edited.begin < edited.end)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, edited.begin, texture.canvas().width, edited.end - edited.begin,
                            GL_RGBA, GL_UNSIGNED_BYTE, &texture.canvas().at(0, edited.begin));
    }
    found->second.lastFrame = frame_;
}

void TextureStore::endFrame()
{
    for (auto copy = copies_.begin(); copy != copies_.end();)
        copy = copy->second.source.expired() ? drop(copy) : std::next(copy);
    while (bytes_ > kBudgetBytes) {
        const auto oldest =
            std::ranges::min_element(copies_, {}, [](const auto& copy) { return copy.second.lastFrame; });
        // The oldest copy was bound in this frame, so all were; the store then stays over budget
        // rather than reload them every frame.
        if (oldest->second.lastFrame == frame_)
            break;
        drop(oldest);
    }
    ++frame_;
}

TextureStore::Copy TextureStore::upload(Texture& texture) const
{
    Copy copy{texture.weak_from_this(), 0, texture.bytes(), frame_};
    glGenTextures(1, &copy.id);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    if (texture.isCanvas())
        uploadFull(texture.canvas());
    else
        uploadFile(texture);

    // Without the extension, ES 2 builds mipmaps only for sides that are powers of two. A canvas
    // gets none because a partial update changes the largest level alone.
    const bool mipmapped = mipmapsAnySize_ && !texture.isCanvas();
    if (mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // Each level has a quarter of the pixels of the one before, which adds up to a third: 1200
        // bytes count as 1600.
        copy.bytes += copy.bytes / 3;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return copy;
}

// Gives the iterator after the erased copy, so that a loop over the copies can go on.
TextureStore::Copies::iterator TextureStore::drop(Copies::iterator copy)
{
    glDeleteTextures(1, &copy->second.id);
    bytes_ -= copy->second.bytes;
    return copies_.erase(copy);
}

} // namespace engine
