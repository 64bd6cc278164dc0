/*
 * Holds a picture's import settings; the initialisers apply when it has no .meta.
 */
#pragma once

#include <string>

#include "engine/math/vector.h"

namespace engine {

template <class T>
class Schema;

/// The optional NAME.meta beside a picture.
struct PictureSettings {
    static void Describe(Schema<PictureSettings>& schema);
    static PictureSettings Of(const std::string& picture);

    Vec4 border;
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 1;
    // "clamp" or "repeat"; Of throws on others.
    std::string wrap = "clamp";
    bool mipmaps = true;
};

}  // namespace engine
