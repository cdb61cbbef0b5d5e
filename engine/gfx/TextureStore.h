#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Texture;

/// The renderer's uploaded copies of textures. A texture is decoded when it is first drawn. Its copy goes when the
/// texture does, or when the store is over its budget and the texture has been out of sight the longest.
class TextureStore {
public:
    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    void bind(Texture& texture);
    void endFrame();
    std::size_t bytes() const { return bytes_; }

private:
    /// The GL side of one texture.
    struct Copy {
        std::weak_ptr<Texture> source;
        unsigned id = 0;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };
    using Copies = std::unordered_map<const Texture*, Copy>;

    Copy upload(Texture& texture) const;
    Copies::iterator drop(Copies::iterator copy);

    Copies copies_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    bool mipmapsAnySize_ = false;
};

} // namespace engine
