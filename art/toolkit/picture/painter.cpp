/*
 * Renders shapes by measuring their signed distance at each pixel, turning that into coverage and
 * blending colour in above, within or beneath what is there. Alongside the image it keeps a
 * silhouette, the smallest distance to anything painted solid, from which borders, lips and
 * shadows are made. Those go beneath the picture, so paint the solid shapes first, then the edge,
 * then the shadow. Shapes painted later land on top and get no edge from the earlier call.
 */
#include "art/toolkit/picture/painter.h"

namespace art::flat {
namespace {

// Stands for nowhere near a shape; it yields no coverage and loses to any real distance in a
// minimum.
constexpr float kFar = 1e6f;
constexpr float kEdgePixels = 0.8f;

/// Two box blurs along each axis, which is near enough to a bell.
std::vector<float> Blurred(std::vector<float> values, int width, int height, int radius) {
    std::vector<float> next(values.size());
    // Each pass blurs along rows and transposes, so the four alternate between the axes and the
    // last one restores the original layout.
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = 0; y < height; ++y) {
            const auto at = [&](int x) { return values[y * width + std::clamp(x, 0, width - 1)]; };
            double sum = 0;
            for (int x = -radius; x <= radius; ++x) sum += at(x);
            for (int x = 0; x < width; ++x) {
                // Writing columns for rows makes the next pass run the other way.
                next[x * height + y] = static_cast<float>(sum / (2 * radius + 1));
                // Slides the window by one instead of summing afresh: with radius 1, moving on
                // from x = 0 adds column 2 and drops column -1. Clamped indices repeat the edge
                // value.
                sum += at(x + radius + 1) - at(x - radius);
            }
        }
        std::swap(values, next);
        std::swap(width, height);
    }
    return values;
}

/// The colour of a surface whose normal leans by `lean` in the page, `height` of the way up its shape.
Vec3 Shade(const Tone& tone, Vec2 lean, float height, float gloss) {
    const Vec2 toLight(-0.5f, 0.866f);
    const Vec3 halfway = Normalize(Vec3(-0.36f, 0.52f, 0.78f));
    // The lean is the part of a unit normal that lies in the page, so 0 faces the viewer and
    // length 1 is edge-on. Clamping keeps the root real if the lean comes out slightly longer.
    const Vec3 normal(lean, std::sqrt(Clamp01(1 - LengthSquared(lean))));
    const float facing = Dot(lean, toLight);

    Vec3 color = Lerp(Srgb(tone.mid), Srgb(tone.light), SmoothStep(0.1f, 1.15f, height) * 0.85f);
    color = Lerp(color, Srgb(tone.light), facing * 0.8f);
    color = Lerp(color, Srgb(tone.dark), SmoothStep(0, 0.95f, -facing) * 0.85f);
    // A broad faint sheen with a small bright spot inside it. A flat surface scores about 0.78,
    // below both ranges, so only sloping parts shine.
    const float glint = Dot(normal, halfway);
    return Lerp(color, Vec3(1),
                gloss * (0.25f * SmoothStep(0.85f, 1, glint) + 0.7f * SmoothStep(0.968f, 0.988f, glint)));
}

/// Gives each row its height within the rows that a shape covers, in 0..1.
auto RowHeights(const std::vector<float>& distances, int width) {
    const auto inside = [](float distance) { return distance < 0; };
    const auto first = std::ranges::find_if(distances, inside) - distances.begin();
    const auto last = distances.rend() - std::find_if(distances.rbegin(), distances.rend(), inside);
    // Row 0 is the bottom, so the first covered row gives 0. In a width of 10, covered pixels from
    // 23 to 57 span rows 2 to 5.
    return [bottom = first / width, top = last / width](int y) { return InverseLerp(bottom, top, y); };
}

}  // namespace

// The silhouette takes its size from the image, which must therefore stay declared before it.
Painter::Painter(Vec2 size, float pixelsPerUnit)
    : pixelsPerUnit(pixelsPerUnit),
      image(std::lround(size.x * pixelsPerUnit), std::lround(size.y * pixelsPerUnit)),
      silhouette(image.Width() * image.Height(), kFar) {}

Painter& Painter::Fill(const Shape& shape, Ink ink, float alpha, float blur) {
    const Distances distances = Measure(shape);
    Lay(distances, ink, alpha, blur, Layer::Above);
    // Faded or translucent fills stay out of the silhouette, so halos and highlights get no border
    // of their own.
    if (alpha == 1 && blur == 0) AddToSilhouette(distances);
    return *this;
}

Painter& Painter::Tint(const Shape& shape, Ink ink, float alpha, float blur) {
    Lay(Measure(shape), ink, alpha, blur, Layer::Within);
    return *this;
}

Painter& Painter::Puff(const Shape& shape, const Tone& tone, const Relief& relief) {
    const int width = image.Width();
    const int height = image.Height();
    const Distances distances = Measure(shape);

    Distances outline = distances;
    for (float& distance : outline) distance -= relief.outline;
    if (relief.outline > 0) Lay(outline, tone.line, 1, 0, Layer::Above);
    // The outline counts as part of the body, so a border starts outside it.
    AddToSilhouette(outline);

    // Blurring irons out the creases that a distance field has along the middle of its shape.
    const int radius = std::max(1, static_cast<int>(relief.bevel * pixelsPerUnit * 0.3f));
    const Distances smooth = Blurred(distances, width, height, radius);
    const auto rowHeight = RowHeights(distances, width);
    // The slope below reads all four neighbours, so the outermost ring of pixels gets no shading.
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const int i = y * width + x;
            // Coverage comes from the unblurred distances and keeps the edge crisp; the smoothed
            // ones only steer the light.
            const float coverage = Coverage(distances[i] * pixelsPerUnit, kEdgePixels);
            if (coverage == 0) continue;
            // The difference spans two pixels; the factor turns it into change per unit, about 1
            // long where the distance is exact.
            const Vec2 outwards =
                Vec2(smooth[i + 1] - smooth[i - 1], smooth[i + width] - smooth[i - width]) * (pixelsPerUnit / 2);
            // Full lean at the edge, none from the bevel depth inwards: with a bevel of 18, a
            // point 9 inside leans by half. The bevel must not be 0.
            const Vec2 lean = outwards * Clamp01(1 + smooth[i] / relief.bevel);
            image.At(x, y) = Over(Vec4(Shade(tone, lean, rowHeight(y), relief.gloss), coverage), image.At(x, y));
        }
    }
    return *this;
}

Painter& Painter::Glint(Vec2 center, float radius) {
    return Fill(Circle(center, radius * 0.4f), kPaper, 0.7f, radius * 0.5f).Fill(Sparkle(radius).Moved(center), kPaper);
}

Painter& Painter::Stamp(const Image& picture, Vec2 center, float width, float degrees, float alpha) {
    // Source pixels per painted pixel: 512 across 100 units at 1 pixel per unit gives 5. Averaging
    // these first keeps the sampler, which reads only four pixels, from skipping detail.
    const int surplus = static_cast<int>(picture.Width() / (width * pixelsPerUnit));
    Image source = picture.Shrunk(std::max(1, surplus));
    // Shrinking leaves clear pixels black, and the sampler mixes colour without regard to alpha,
    // so the edges would darken.
    source.BleedColor();
    const Vec2 size = source.Size() * (width / source.Width());
    const float reachSquared = LengthSquared(size) / 4;
    image.Paint([&](Vec2 uv, Vec4& pixel) {
        const Vec2 offset = (uv - 0.5f) * image.Size() / pixelsPerUnit - center;
        // Half the diagonal reaches the corners at any angle, so points beyond it are dropped
        // before the costlier rotation.
        if (LengthSquared(offset) > reachSquared) return;
        const Vec2 local = Rotate(offset, -degrees) / size;
        if (std::max(std::abs(local.x), std::abs(local.y)) > 0.5f) return;
        pixel = Over(source.Sample(local + 0.5f) * Vec4(1, 1, 1, alpha), pixel);
    });
    return *this;
}

Painter& Painter::Border(float width, Ink ink) {
    // Changes the silhouette for good, so a second border or a shadow starts from this one's outer
    // edge.
    for (float& distance : silhouette) distance -= width;
    Lay(silhouette, ink, 1, 0, Layer::Beneath);
    return *this;
}

Painter& Painter::Lip(float depth, Ink ink) {
    // The second call lowers the already doubled silhouette: a depth of 10 leaves copies at 0, 5
    // and 10, with fewer gaps under thin parts than a single drop.
    AddToSilhouette(Lowered(silhouette, depth / 2));
    AddToSilhouette(Lowered(silhouette, depth / 2));
    Lay(silhouette, ink, 1, 0, Layer::Beneath);
    return *this;
}

Painter& Painter::Shadow(float drop, float blur, float alpha) {
    Lay(Lowered(silhouette, drop), kPlum, alpha, blur, Layer::Beneath);
    return *this;
}

Vec2 Painter::Position(int x, int y) const {
    return (Vec2(x, y) + 0.5f - image.Size() / 2.0f) / pixelsPerUnit;
}

Painter::Distances Painter::Measure(const Shape& shape) const {
    Distances distances(silhouette.size());
#pragma omp parallel for schedule(dynamic, 8)
    for (int y = 0; y < image.Height(); ++y) {
        // Shapes are evaluated on several threads at once, so their functions must not alter
        // shared state.
        for (int x = 0; x < image.Width(); ++x) distances[y * image.Width() + x] = shape(Position(x, y));
    }
    return distances;
}

Painter::Distances Painter::Lowered(const Distances& distances, float drop) const {
    // Cutting rows off the start moves the rest towards row 0, which is down. The drop must lie
    // between 0 and the picture's height.
    Distances lowered(distances.begin() + std::lround(drop * pixelsPerUnit) * image.Width(), distances.end());
    lowered.resize(distances.size(), kFar);
    return lowered;
}

void Painter::Lay(const Distances& distances, Ink ink, float alpha, float blur, Layer layer) {
    // In units, and never narrower than the usual edge, so a blur of 0 still gives a smooth
    // outline.
    const float softness = std::max(blur, kEdgePixels / pixelsPerUnit);
    const auto rowHeight = RowHeights(distances, image.Width());
    for (int y = 0; y < image.Height(); ++y) {
        const Vec3 color = Lerp(Srgb(ink.bottom), Srgb(ink.top), SmoothStep(0, 1, rowHeight(y)));
        for (int x = 0; x < image.Width(); ++x) {
            const float coverage = alpha * Coverage(distances[y * image.Width() + x], softness);
            if (coverage == 0) continue;
            Vec4& pixel = image.At(x, y);
            switch (layer) {
                case Layer::Above: pixel = Over(Vec4(color, coverage), pixel); break;
                // Keeps the pixel's alpha, so a tint cannot spill onto clear parts.
                case Layer::Within: pixel = Vec4(Lerp(Vec3(pixel), color, coverage), pixel.a); break;
                case Layer::Beneath: pixel = Over(pixel, Vec4(color, coverage)); break;
            }
        }
    }
}

void Painter::AddToSilhouette(const Distances& distances) {
    for (std::size_t i = 0; i < silhouette.size(); ++i) silhouette[i] = std::min(silhouette[i], distances[i]);
}

Image WhiteGlow(int pixels, const std::function<float(Vec2)>& opacity) {
    return Image(pixels, pixels).Paint([&](Vec2 uv, Vec4& pixel) {
        // White even where fully clear, so filtering finds no dark colour at the rim. The opacity
        // function runs on several threads.
        pixel = Vec4(1, 1, 1, Clamp01(opacity(uv * 2.0f - 1.0f)));
    });
}

}  // namespace art::flat
