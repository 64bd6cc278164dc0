#pragma once

#include "engine/render/gl/name.h"
#include "engine/render/texture.h"

namespace engine::gl {

bool HoldsHalfFloats(const Texture& texture);

/// A texture on the device.
class TextureCopy : public DeviceCopy {
public:
    /// Made or brought up to date as needed, which disturbs the active texture unit but no framebuffer binding.
    static TextureCopy& Of(const Texture& texture, bool blendsMipmaps);

    GLuint Id() const { return id; }
    /// Draws into the texture.
    GLuint Framebuffer();

private:
    Name id{Name::Kind::Texture};
    std::optional<Name> framebuffer;
};

}  // namespace engine::gl
