#pragma once

#include <map>
#include <memory>
#include <string>

#include "art/toolkit/picture/image.h"

namespace art {

/// A picture that a material carries; it is saved with the model, all four channels just as they are.
struct Texture {
    Vec4 Sample(const Vec2& uv) const { return image.Sample(uv, repeats); }

    std::string name;  ///< Within the family. When empty, the model names it after itself.
    Image image;
    bool repeats = false;
};
using SharedTexture = std::shared_ptr<const Texture>;

inline SharedTexture MakeTexture(std::string name, Image image, bool repeats = false) {
    return std::make_shared<Texture>(std::move(name), std::move(image), repeats);
}

enum class Shader { Toy, Painted, Metal, Glass, Skin, Hair, Face, Liquid, Shadow, Unlit };

inline const std::string kMainTexture = "_MainTex";

struct Material {
    Shader shader = Shader::Toy;
    float gloss = 0.5f;  ///< Cloth 0.1, a face 0.28, glaze 0.9.
    std::map<std::string, SharedTexture> textures;
    Vec3 tint{1};  ///< sRGB; multiplies the vertex colours, and is what the game changes to recolour a thing.
    std::map<std::string, float> numbers;
    /// Further properties as the game reads them: "#RRGGBB", or the full name of a texture that is saved elsewhere.
    std::map<std::string, std::string> texts;

    bool operator==(const Material&) const = default;
};

inline Material Textured(Shader shader, SharedTexture texture, float gloss = 0) {
    return {shader, gloss, {{kMainTexture, std::move(texture)}}};
}

}  // namespace art
