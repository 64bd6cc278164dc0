/*
 * Paints the repeating pictures for the set's large surfaces and builds the flat sheets that carry
 * them. The pictures go through one helper that turns a colour function of uv into a texture, so a
 * pattern has to meet itself at the edges of the unit square. The wall sheet is cut round the
 * microwave's place in the shared layout, and the floor joins a level sheet with the board
 * picture.
 */
#include "art/recipes/kitchen/surfaces.h"

#include "art/toolkit/picture/fields.h"

namespace art::toy {
namespace {

constexpr float kRecessInset = 0.25f;  ///< The microwave's shell covers the edges of its hole.
constexpr float kFloorFront = -26;

SharedTexture Pattern(std::string name, int size, const std::function<Vec3(Vec2 uv)>& color) {
    Image image(size, size);
    image.Paint([&](Vec2 uv, Vec4& pixel) { pixel = Vec4(color(uv), 1); });
    return MakeTexture(std::move(name), std::move(image), true);
}

Mesh UprightSheet(const Vec2& low, const Vec2& high, float z) {
    // An empty range gives an empty mesh. WallSheet relies on this when one of its three pieces
    // has no room.
    if (low.x >= high.x || low.y >= high.y) return {};
    const Vec2 half = (high - low) * 0.5f;
    return Quad({low + half, z}, {half.x, 0, 0}, {0, half.y, 0});
}

}  // namespace

SharedTexture WallTiles(std::string name, Hex color, Hex paler) {
    return Pattern(std::move(name), 256, [=](Vec2 uv) {
        Vec2 grid = uv * Vec2(2, 4);
        grid.x += 0.5f * (static_cast<int>(grid.y) % 2);
        // Doubling x undoes the tile's two-to-one shape, so corners and grout keep the same width
        // both ways.
        const Vec2 point = (glm::fract(grid) - 0.5f) * Vec2(2, 1);
        const auto tile = [](Vec2 p) { return RoundRectDistance(p, {0.965f, 0.465f}, 0.12f); };
        // The bevels are painted: light above, dark below.
        const float distance = tile(point);
        const float slope = (tile(point + Vec2(-0.01f, 0.02f)) - distance) / 0.022f;
        // The half-tile shift takes grid.x up to 2.5 in odd rows. Column 2 wraps to 0, so a tile
        // cut by the right edge finds its own colour again on the left.
        const Vec3 glaze = Lerp(Srgb(color), Srgb(paler), Hash(static_cast<int>(grid.x) % 2, grid.y));
        const Vec3 bevelled = glaze * (1 + 0.07f * slope * SmoothStep(-0.11f, -0.02f, distance));
        return Lerp(Srgb(0xFFF6F2), bevelled, Coverage(distance, 0.012f));
    });
}

SharedTexture Terrazzo() {
    return Pattern("terrazzo", 256, [](Vec2 uv) {
        const int cell = static_cast<int>(uv.x * 6) * 17 + static_cast<int>(uv.y * 6) * 311;
        // For hashes from 0 to 1 the middle stays within 0.2 to 0.8 and the radius within 0.03 to
        // 0.11, so a chip cannot cross its cell and be cut off.
        const Vec2 center = 0.2f + 0.6f * Vec2(Hash(cell), Hash(cell + 1));
        const float chip = Distance(glm::fract(uv * 6.0f), center) - 0.03f - 0.08f * Hash(cell + 2);
        return Lerp(Srgb(0x9FE2D0), Srgb(0xC6F2E4), Coverage(chip, 0.02f));
    });
}

SharedTexture Gingham(std::string name, Hex color) {
    return Pattern(std::move(name), 64, [=](Vec2 uv) {
        const auto stripe = [](float t) { return Coverage(std::abs(t - 0.5f) - 0.25f, 0.02f); };
        return Lerp(Srgb(0xFFFAF0), Srgb(color), (stripe(uv.x) + stripe(uv.y)) / 2);
    });
}

SharedTexture FloorBoards() {
    return Pattern("floor", 128, [](Vec2 uv) {
        const int board = uv.y * 4;
        const Vec2 within = glm::fract(Vec2(uv.x + board * 0.375f, uv.y * 4)) - 0.5f;
        const float joint = RoundRectDistance(within * Vec2(4, 1), {1.98f, 0.48f}, 0.04f);
        return Lerp(Srgb(0xE8B98C), Lerp(Srgb(0xF8D8B0), Srgb(0xFFE4C4), Hash(board)), Coverage(joint, 0.03f));
    });
}

Mesh LevelSheet(const Rect& area, float y, float repeat) {
    return Quad({area.Center().x, y, area.Center().y}, {area.width / 2, 0, 0}, {0, 0, area.height / 2})
        .MapUv([=](const Vertex& vertex) { return Vec2(vertex.position.x, vertex.position.z) / repeat; });
}

Mesh WallSheet(const Rect& area, float z) {
    const float reach = kMicrowaveSize.x / 2 - kRecessInset;
    // Clamping handles a microwave beside the area: if it lies wholly to the right, left and right
    // both become the area's right edge, the first piece covers everything and the other two are
    // empty.
    const float left = Clamp(kMicrowaveSpot.x - reach, area.Min().x, area.Max().x);
    const float right = Clamp(kMicrowaveSpot.x + reach, area.Min().x, area.Max().x);
    const float top = std::max(kMicrowaveSize.y - kRecessInset, area.y);
    return UprightSheet(area.Min(), {left, area.Max().y}, z)
        .Add(UprightSheet({left, top}, {right, area.Max().y}, z))
        .Add(UprightSheet({right, area.y}, area.Max(), z))
        .MapUv([&](const Vertex& vertex) { return (Vec2(vertex.position) - area.Min()) / area.Size(); });
}

Part Floor(float left, float right) {
    return {LevelSheet(Rect::FromCorners({left, kFloorFront}, {right, kWallZ}), kFloorY, 7),
            Textured(Shader::Unlit, FloorBoards())};
}

}  // namespace art::toy
