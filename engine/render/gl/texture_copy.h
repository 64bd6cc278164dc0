#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/gl/name.h"
#include "engine/render/texture.h"

namespace engine::gl {

template <class Copy>
class Roll;

/// Kernels can write to these.
bool HoldsHalfFloats(const Texture& texture);
/// Half floats or full ones: any number, not only 0..1.
bool HoldsFloats(const Texture& texture);

/// A texture on the device.
class TextureCopy : public DeviceCopy {
public:
    TextureCopy();
    TextureCopy(const TextureCopy&) = delete;
    TextureCopy& operator=(const TextureCopy&) = delete;
    ~TextureCopy() override;

    /// Made or brought up to date as needed, which disturbs the active texture unit but no framebuffer binding.
    static TextureCopy& Of(const Texture& texture, bool blendsMipmaps);

    /// Call once between frames. Lets go of the copies of pictures that can be uploaded again (all but render
    /// textures), those drawn least lately first, until the rest take at most `budget` bytes; a copy drawn within
    /// the last `idleFrames` frames is kept whatever it takes. A game shows most of its pictures on one screen
    /// or another, and would otherwise keep every one of them on the device for good.
    static void FitInto(std::size_t budget, int idleFrames);
    /// What the copies that FitInto may let go of take now.
    static std::size_t BytesOfPictures();

    GLuint Id() const { return id; }
    /// Draws into the texture.
    GLuint Framebuffer();

private:
    friend class Roll<TextureCopy>;

    void Release();

    Name id{Name::Kind::Texture};
    std::optional<Name> framebuffer;
    const Texture* source = nullptr;  ///< Set when its pixels can be uploaded again.
    std::size_t bytes = 0;
    std::uint64_t lastDrawn = 0;
    std::size_t place = 0;  ///< In the roll of copies.
};

}  // namespace engine::gl
