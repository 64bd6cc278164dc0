#include "engine/render/texture.h"

#include <stb/stb_image.h>

#include "engine/assets/resources.h"
#include "engine/render/picture_settings.h"

namespace engine {
namespace {

constexpr std::string_view kPng = ".png";

DataError Unreadable(const std::string& name) {
    return DataError(name + ".png: cannot be read as a picture");
}

}  // namespace

Texture::Texture(Image pixels, Sampling sampling)
    : size(pixels.Size()), sampling(sampling), pixels(std::move(pixels)) {}

std::shared_ptr<Texture> Texture::Import(const std::string& name) {
    const std::optional<std::string> path = resources::FindFile(name, kPng);
    if (!path) return nullptr;
    const PictureSettings settings = PictureSettings::Of(name);
    auto texture = std::make_shared<Texture>(Image(), Sampling{settings.wrap == "repeat", settings.mipmaps});
    texture->file = name;
    if (!stbi_info(path->c_str(), &texture->size.x, &texture->size.y, nullptr)) throw Unreadable(name);
    return texture;
}

Image Texture::ReadPixels() const {
    if (file.empty()) return pixels;
    std::optional<Image> decoded = Image::FromPng(resources::ReadFile(file, kPng).value_or(""));
    if (!decoded) throw Unreadable(file);
    return std::move(*decoded);
}

void Texture::SetPixels(Image pixels) {
    size = pixels.Size();
    this->pixels = std::move(pixels);
    file.clear();
    slot.isStale = true;
}

void Texture::Paste(const Image& part, IVec2 corner) {
    if (!file.empty()) SetPixels(ReadPixels());
    pixels.Paste(part, corner);
    slot.isStale = true;
}

}  // namespace engine
