/*
 * Holds a picture in one of three forms: a mask of alpha bytes, the name of a file still to be
 * decoded, or pixels in memory. ReadPixels tries them in that order, so whatever changes the
 * content must clear the forms that would hide it. SetPixels and Paste also forget the cached
 * visible rectangle and mark the device slot stale.
 */
#include "engine/render/texture.h"

#include <stb/stb_image.h>

#include "engine/assets/resources.h"
#include "engine/render/picture_settings.h"

namespace engine {
namespace {

constexpr std::string_view kPng = ".png";
constexpr int kMostPixelsSearched = 1024 * 1024;
constexpr Rect kWhole{0, 0, 1, 1};

DataError Unreadable(const std::string& name) {
    return DataError(name + ".png: cannot be read as a picture");
}

}  // namespace

Texture::Texture(Image pixels, Sampling sampling)
    : size(pixels.Size()), sampling(sampling), pixels(std::move(pixels)) {}

std::shared_ptr<Texture> Texture::Mask(IVec2 size, Sampling sampling) {
    std::shared_ptr<Texture> texture(new Texture(size, sampling));
    texture->mask.assign(static_cast<std::size_t>(size.x) * size.y, 0);
    return texture;
}

std::shared_ptr<Texture> Texture::Import(const std::string& name) {
    const std::optional<std::string> path = resources::FindFile(name, kPng);
    if (!path) return nullptr;
    const PictureSettings settings = PictureSettings::Of(name);
    auto texture = std::make_shared<Texture>(Image(), Sampling{settings.wrap == "repeat", settings.mipmaps});
    texture->file = name;
    // Fills in the size from the picture's header without decoding it, so Size is right while
    // `pixels` is still empty.
    if (!stbi_info(path->c_str(), &texture->size.x, &texture->size.y, nullptr)) throw Unreadable(name);
    return texture;
}

Image Texture::ReadPixels() const {
    if (!mask.empty()) {
        Image image(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) image.At(x, y).a = mask[y * size.x + x];
        }
        return image;
    }
    if (file.empty()) return pixels;
    std::optional<Image> decoded = Image::FromPng(resources::ReadFile(file, kPng).value_or(""));
    if (!decoded) throw Unreadable(file);
    return std::move(*decoded);
}

Rect Texture::VisibleUv() const {
    if (visibleUv) return *visibleUv;
    if (IsRenderTarget() || size.x * size.y > kMostPixelsSearched) return *(visibleUv = kWhole);
    const Image image = ReadPixels();
    // Inverted limits: the first visible pixel replaces both, and max.x stays at -1 if there is
    // none.
    IVec2 min = image.Size(), max(-1);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y).a == 0) continue;
            min = glm::min(min, IVec2(x, y));
            max = glm::max(max, IVec2(x, y));
        }
    }
    // At least 1 each way, so an empty image does not divide by zero.
    const Vec2 texels(glm::max(image.Size(), 1));
    // One is added to reach the far edge of the last pixel. A lone visible pixel at (2, 1) of a 4
    // by 4 image gives (0.5, 0.25) to (0.75, 0.5).
    visibleUv = max.x < 0 ? Rect{} : Rect::FromCorners(Vec2(min) / texels, Vec2(max + 1) / texels);
    return *visibleUv;
}

void Texture::SetPixels(Image pixels) {
    size = pixels.Size();
    this->pixels = std::move(pixels);
    visibleUv.reset();
    mask.clear();
    file.clear();
    slot.isStale = true;
}

void Texture::Paste(const Image& part, IVec2 corner) {
    visibleUv.reset();
    slot.isStale = true;
    if (!mask.empty()) {
        // Clips the part to the mask. With a corner of (-2, 0), writing starts at column 0 and
        // takes the part's column 2.
        const IVec2 from = glm::max(corner, 0);
        const IVec2 to = glm::min(corner + part.Size(), size);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) mask[y * size.x + x] = part.At(x - corner.x, y - corner.y).a;
        }
        return;
    }
    // Decodes the file into `pixels` and clears its name; otherwise ReadPixels would go on
    // decoding the file and the pasted part would never show.
    if (!file.empty()) SetPixels(ReadPixels());
    pixels.Paste(part, corner);
}

}  // namespace engine
