/*
 * Keeps a texture's pixels on the device and hands out the texture and, on request, a framebuffer
 * that draws into it. Of fetches the copy from the texture's slot and has Upload fill a fresh one,
 * choosing the storage by what the texture holds: floats, bytes to draw into, a one-channel mask
 * or a colour picture. Each fetch stamps the frame, by which FitInto judges idleness when it trims
 * the shared roll. Pictures can be uploaded again from their source, so they alone are counted in
 * bytes.
 */
#include "engine/render/gl/texture_copy.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/gl/device_budget.h"
#include "engine/render/render_texture.h"

namespace engine::gl {
namespace {

/// Every copy there is, for FitInto.
Roll<TextureCopy> roll;

/// Makes a new render texture transparent black a band of rows at a time, so that no picture of zeros as large as
/// the texture is ever held.
template <class Channel>
void ClearInBands(IVec2 size, GLenum type) {
    constexpr int kBandRows = 32;
    // One band of zeros serves for all. At 100 by 70 it holds 100 * 32 * 4 = 12800 values, and the
    // uploads start at rows 0, 32 and 64, the last with 6 rows.
    const std::vector<Channel> zeros(static_cast<std::size_t>(size.x) * std::min(size.y, kBandRows) * 4);
    for (int y = 0; y < size.y; y += kBandRows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size.x, std::min(kBandRows, size.y - y), GL_RGBA, type, zeros.data());
    }
}

/// Kernels can write only to storage that is fixed once and for all.
void AllocateFloats(IVec2 size, GLenum format) {
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    ClearInBands<float>(size, GL_FLOAT);
}

void UploadBytes(const Texture& texture) {
    if (texture.IsRenderTarget()) {
        const IVec2 size = glm::max(texture.Size(), 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        return ClearInBands<std::uint8_t>(size, GL_UNSIGNED_BYTE);
    }
    if (const std::vector<std::uint8_t>& mask = texture.MaskValues(); !mask.empty()) {
        // Mask rows are packed with one byte per pixel. At the default alignment of 4, a row 5
        // wide would be read as taking 8 bytes, skewing the picture and running past its end.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     mask.data());
        // Put back at once, as the setting is shared by all later uploads.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        return;
    }
    Image image = texture.ReadPixels();
    // An empty picture becomes a single pixel, so that there is still a texture to sample.
    if (image.IsEmpty()) image = Image({1, 1});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
}

// Works on the texture bound to the active unit, which Of binds just before.
void Upload(const Texture& texture, bool blendsMipmaps) {
    // Half floats are asked about first, because HoldsFloats is true of them as well.
    if (HoldsHalfFloats(texture)) {
        AllocateFloats(glm::max(texture.Size(), 1), GL_RGBA16F);
    } else if (HoldsFloats(texture)) {
        AllocateFloats(glm::max(texture.Size(), 1), GL_RGBA32F);
    } else {
        UploadBytes(texture);
    }
    // A mask's one channel is its alpha, and it is black. The copy may have held other pixels before.
    const bool isMask = !texture.MaskValues().empty();
    const std::array<GLenum, 4> channels{GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                         GL_TEXTURE_SWIZZLE_A};
    const std::array<GLint, 4> sources = isMask ? std::array<GLint, 4>{GL_ZERO, GL_ZERO, GL_ZERO, GL_RED}
                                                : std::array<GLint, 4>{GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    for (std::size_t i = 0; i < channels.size(); ++i) glTexParameteri(GL_TEXTURE_2D, channels[i], sources[i]);

    const Sampling& sampling = texture.GetSampling();
    // The smaller levels are worked out from the pixels, so this has to come after the upload.
    if (sampling.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint mipmapFilter = blendsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    // OpenGL's default filter expects mip levels, and a texture without them would count as
    // incomplete and sample as black. Hence the plain filter when there are none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.hasMipmaps ? mipmapFilter : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace

bool HoldsHalfFloats(const Texture& texture) {
    const auto* target = dynamic_cast<const RenderTexture*>(&texture);
    return target && target->GetFormat() == RenderTexture::Format::HalfFloats;
}

bool HoldsFloats(const Texture& texture) {
    const auto* target = dynamic_cast<const RenderTexture*>(&texture);
    // True for half and full floats alike.
    return target && target->GetFormat() != RenderTexture::Format::Bytes;
}

TextureCopy::TextureCopy() {
    roll.Join(*this);
}

TextureCopy::~TextureCopy() {
    roll.Leave(*this);
}

TextureCopy& TextureCopy::Of(const Texture& texture, bool blendsMipmaps) {
    TextureCopy& copy = texture.Slot().Refreshed<TextureCopy>([&](TextureCopy& fresh) {
        glBindTexture(GL_TEXTURE_2D, fresh.id);
        Upload(texture, blendsMipmaps);
        const std::size_t pixels = static_cast<std::size_t>(texture.Width()) * texture.Height();
        const bool isPicture = !texture.IsRenderTarget();
        // What was drawn into a render texture exists nowhere else, so it gets no source and
        // counts for no bytes. Release goes through the source, so it must not be called on such a
        // copy.
        fresh.source = isPicture ? &texture : nullptr;
        // With its mip levels, a third more.
        const std::size_t pixelBytes = texture.MaskValues().empty() ? 4 : 1;
        // Multiplying comes before dividing to keep the third: 256 by 256 in colour is 262144
        // bytes, and 349525 with mip levels. Without them the factor is 3 / 3.
        fresh.bytes = isPicture ? pixels * pixelBytes * (texture.GetSampling().hasMipmaps ? 4 : 3) / 3 : 0;
    });
    copy.lastDrawn = roll.Frame();
    return copy;
}

std::size_t TextureCopy::BytesOfPictures() {
    std::size_t total = 0;
    for (const TextureCopy* copy : roll.Copies()) total += copy->bytes;
    return total;
}

void TextureCopy::FitInto(std::size_t budget, int idleFrames) {
    roll.FitInto(
        budget, idleFrames, [](const TextureCopy& copy) { return copy.source ? copy.bytes : 0; },
        [](TextureCopy& copy) { copy.Release(); });
}

void TextureCopy::Release() {
    source->Slot().Release();  // Deletes this.
}

GLuint TextureCopy::Framebuffer() {
    if (!framebuffer) {
        // Only the first call binds the framebuffer; later ones just return its name. Callers
        // therefore have to bind what they need afterwards, and cannot count on the earlier
        // binding having survived.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.emplace(Name::Kind::Framebuffer));
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    }
    return *framebuffer;
}

}  // namespace engine::gl
