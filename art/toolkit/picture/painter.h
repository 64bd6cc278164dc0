#pragma once

#include "art/toolkit/picture/image.h"
#include "art/toolkit/picture/palette.h"
#include "art/toolkit/picture/shape.h"

namespace art::flat {

/// One colour, or a gradient from the top of a shape to its bottom.
struct Ink {
    Ink(std::uint32_t color) : top(color), bottom(color) {}
    Ink(std::uint32_t top, std::uint32_t bottom) : top(top), bottom(bottom) {}

    std::uint32_t top;
    std::uint32_t bottom;
};

/// How a shape swells out of the page.
struct Relief {
    float bevel = 18;  ///< How far in from the edge the surface levels off.
    float gloss = 0.8f;
    float outline = 3;
};

/// Paints shapes onto a picture, each over the last. Lengths are in units, from the picture's centre, y up.
class Painter {
public:
    explicit Painter(Vec2 size, float pixelsPerUnit = 1);

    /// `blur` fades the edge that far either way.
    Painter& Fill(const Shape& shape, Ink ink, float alpha = 1, float blur = 0);
    /// Like Fill, but only on what is already painted.
    Painter& Tint(const Shape& shape, Ink ink, float alpha = 1, float blur = 0);
    /// A rounded, glossy body, lit from the upper left.
    Painter& Puff(const Shape& shape, const Tone& tone, const Relief& relief = {});
    /// A white sparkle in a soft halo.
    Painter& Glint(Vec2 center, float radius);
    /// Lays another picture on top, `width` units wide.
    Painter& Stamp(const Image& picture, Vec2 center, float width, float degrees = 0, float alpha = 1);

    // These go underneath, around all the shapes that were painted solid.
    Painter& Border(float width, Ink ink = kPaper);
    Painter& Lip(float depth, Ink ink = kPaperLip);
    Painter& Shadow(float drop, float blur, float alpha = 0.25f);

    const Image& Picture() const { return image; }

private:
    enum class Layer { Above, Within, Beneath };
    /// A shape's distance at every pixel.
    using Distances = std::vector<float>;

    Vec2 Position(int x, int y) const;
    Distances Measure(const Shape& shape) const;
    Distances Lowered(const Distances& distances, float drop) const;
    void Lay(const Distances& distances, Ink ink, float alpha, float blur, Layer layer);
    void AddToSilhouette(const Distances& distances);

    float pixelsPerUnit;
    Image image;
    Distances silhouette;
};

/// A white square whose opacity is given for each point, from (-1, -1) to (1, 1).
Image WhiteGlow(int pixels, const std::function<float(Vec2)>& opacity);

}  // namespace art::flat
