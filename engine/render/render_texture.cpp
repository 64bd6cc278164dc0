/*
 * Hands reading, clearing and blitting to the RenderDevice service. When there is none, reads give
 * blank results of the texture's size and the other calls do nothing, so callers need not check
 * for a device.
 */
#include "engine/render/render_texture.h"

#include "engine/base/service.h"
#include "engine/render/device.h"

namespace engine {

Image RenderTexture::ReadPixels() const {
    RenderDevice* device = FindService<RenderDevice>();
    return device ? device->Read(*this) : Image(Size());
}

std::vector<Vec4> RenderTexture::ReadValues() const {
    RenderDevice* device = FindService<RenderDevice>();
    // Widened before multiplying, so that the product is not computed as an int.
    return device ? device->ReadValues(*this) : std::vector<Vec4>(static_cast<std::size_t>(Width()) * Height());
}

void RenderTexture::Clear(const Color& color) {
    if (RenderDevice* device = FindService<RenderDevice>()) device->Clear(*this, color);
}

void Blit(const Texture& source, RenderTexture& target) {
    if (RenderDevice* device = FindService<RenderDevice>()) device->Blit(source, target, nullptr);
}

void Blit(const Texture& source, RenderTexture& target, const Material& material) {
    if (RenderDevice* device = FindService<RenderDevice>()) device->Blit(source, target, &material);
}

}  // namespace engine
