#include "engine/render/gl/texture_copy.h"

namespace engine::gl {
namespace {

void Upload(const Texture& texture, bool blendsMipmaps) {
    Image image = texture.IsRenderTarget() ? Image(texture.Size()) : texture.ReadPixels();
    if (image.IsEmpty()) image = Image({1, 1});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());

    const Sampling& sampling = texture.GetSampling();
    if (sampling.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint mipmapFilter = blendsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.hasMipmaps ? mipmapFilter : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace

TextureCopy& TextureCopy::Of(const Texture& texture, bool blendsMipmaps) {
    return texture.Slot().Refreshed<TextureCopy>([&](const TextureCopy& copy) {
        glBindTexture(GL_TEXTURE_2D, copy.id);
        Upload(texture, blendsMipmaps);
    });
}

GLuint TextureCopy::Framebuffer() {
    if (!framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.emplace(Name::Kind::Framebuffer));
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    }
    return *framebuffer;
}

}  // namespace engine::gl
