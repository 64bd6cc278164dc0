/*
 * Turns a sprite or a plain colour into mesh rectangles or triangles. BuildMesh picks one of four
 * ways: a sector for the round fills, a plain rectangle without a sprite, nine slices for a sprite
 * with a border, or a single slice. Frame() first places the whole sprite, and FilledPart() then
 * cuts a straight fill down to its amount. Both kinds of slices end in BuildSlices, which needs a
 * sprite and splits them further by the areas that SpritePatches reports.
 */
#include "engine/gui/picture.h"

#include <array>

#include "engine/assets/describe.h"
#include "engine/base/service.h"
#include "engine/gui/drawing/sprite_patches.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

/// Where slicing cuts `rect`, from its bottom left corner to its top right one.
std::array<Vec2, 4> Cuts(const Rect& rect, const Vec4& border) {
    const Rect middle = Inset(rect, border);
    return {rect.Min(), middle.Min(), middle.Max(), rect.Max()};
}

}  // namespace

void Picture::Describe(Schema<Picture>& schema) {
    schema.Base<Graphic>();
    schema.Field("sprite", &Picture::sprite);
    schema.Field("fit", &Picture::fit);
    schema.Field("fill", &Picture::fill);
    schema.Field("fillAmount", &Picture::fillAmount);
    schema.Field("borderScale", &Picture::borderScale);
}

void Picture::SetNativeSize() {
    if (sprite) rectTransform().SetSize(sprite->Size());
}

void Picture::OnCreated() {
    const RectTransform& rect = rectTransform();
    // Only where the anchors are one point: between separate anchors the size follows the parent,
    // and a size of zero there may be meant.
    if (rect.GetAnchors().min == rect.GetAnchors().max && rect.Size() == Vec2(0)) SetNativeSize();
}

void Picture::BuildMesh(GraphicMesh& mesh) const {
    const Rect frame = Frame();
    // The steps below divide by the frame's size.
    if (frame.width <= 0 || frame.height <= 0) return;

    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        BuildSector(mesh, frame);
    } else if (!sprite) {
        mesh.AddRect(FilledPart(frame), kWhole, GetColor());
    } else if (sprite->border != Vec4(0)) {
        BuildSlices(mesh, NineSlices(frame));
    } else {
        // Cover makes the frame larger than the rectangle, so the overhang is cut off first; the
        // fill amount then counts along what can be seen. Remap turns what is left into the
        // matching share of the sprite.
        const Rect shown = FilledPart(Intersection(frame, rectTransform().LocalRect()));
        BuildSlices(mesh, {{Remap(shown, frame, kWhole), shown}});
    }
}

Rect Picture::Frame() const {
    const Rect rect = rectTransform().LocalRect();
    if (!sprite || fit == Fit::Stretch) return rect;
    const Vec2 ratio = rect.Size() / sprite->Size();
    // A sprite of 50 by 50 in a rectangle of 200 by 100 has the ratios 4 and 2: Contain takes 2
    // and shows it at 100 by 100, Cover takes 4 and makes it 200 by 200.
    const float scale = fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return Align(sprite->Size() * scale, rect, Vec2(0.5f));
}

Rect Picture::FilledPart(const Rect& frame) const {
    if (fill == Fill::None) return frame;
    const Vec2 share = fill == Fill::Right || fill == Fill::Left ? Vec2(FillAmount(), 1) : Vec2(1, FillAmount());
    // The part stays at the end opposite to the growth. At 0.25 a Left fill 200 wide is 50 wide
    // and touches the right edge.
    return Align(frame.Size() * share, frame, Vec2(fill == Fill::Left || fill == Fill::Down ? 1 : 0));
}

std::vector<Picture::Slice> Picture::NineSlices(Rect frame) const {
    const Vec4 border = sprite->border / sprite->pixelsPerUnit;
    const Vec2 ends{border.x + border.z, border.y + border.w};
    // Measured before the fill shortens the frame, so that the ends of a bar do not change with
    // its amount.
    const Vec2 stretch = frame.Size() / sprite->Size();
    // Sliced one way only, its ends grow with its breadth and so stay round.
    float scale = ends.y == 0 ? stretch.y : (ends.x == 0 ? stretch.x : borderScale);

    frame = FilledPart(frame);
    // How many times the two ends fit along each axis. The tiny minimum keeps an axis without a
    // border from dividing by zero; its room is then so large that it does not limit the squeeze.
    const Vec2 room = frame.Size() / glm::max(ends * scale, 1e-6f);
    // Ends that do not fit shrink until they just meet: two of 20 in a width of 30 have a room of
    // 0.75, and become 15 each.
    const float squeeze = std::min({1.0f, room.x, room.y});
    scale *= squeeze;
    if (fill != Fill::None) {
        // A nearly empty bar is a growing dot rather than a sliver.
        frame = Align(frame.Size() * (room.x < room.y ? Vec2(1, squeeze) : Vec2(squeeze, 1)), frame, Vec2(0.5f));
    }

    const auto places = Cuts(frame, border * scale);
    // The same cuts as shares of the sprite. Both lists must come from the same border, since a
    // slice pairs the cells that have the same x and y.
    const auto shares = Cuts(kWhole, border / Vec4(sprite->Size(), sprite->Size()));
    std::vector<Slice> slices;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const std::array<Vec2, 4>& cuts) {
                return Rect::FromCorners({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
            };
            slices.push_back({cell(shares), cell(places)});
        }
    }
    return slices;
}

void Picture::BuildSlices(GraphicMesh& mesh, const std::vector<Slice>& slices) const {
    SpritePatches& patches = Service<SpritePatches>();
    // A material may make something of any pixel.
    for (const auto& [area, flat] : SharedMaterial() ? patches.Whole() : patches.Of(*sprite, rectTransform().Size())) {
        // A patch with a flat colour needs no texture; its colour goes into the vertices instead.
        mesh.SetTexture(flat ? nullptr : sprite->texture);
        for (const auto& [part, place] : slices) {
            if (!Overlap(area, part)) continue;
            const Rect piece = Intersection(area, part);
            // The piece is a share of the sprite, mapped once to its place and once to the
            // texture. If a slice covers 0 to 1 and lies over 0 to 200, a patch from 0 to 0.5 is
            // drawn over 0 to 100.
            mesh.AddRect(Remap(piece, part, place), Remap(piece, kWhole, sprite->UvRect()),
                         flat ? flat->ToColor() * GetColor() : GetColor());
        }
    }
}

void Picture::BuildSector(GraphicMesh& mesh, const Rect& frame) const {
    if (sprite) mesh.SetTexture(sprite->texture);
    const Rect uv = sprite ? sprite->UvRect() : kWhole;
    const auto add = [&](Vec2 fromCenter) {
        // Takes a point of the square from -1 to 1 and stretches it over the frame and the sprite
        // alike. Anticlockwise is the same shape with x mirrored.
        const Vec2 share = 0.5f + fromCenter * Vec2(fill == Fill::Clockwise ? 0.5f : -0.5f, 0.5f);
        return mesh.AddVertex({frame.Min() + frame.Size() * share, uv.Min() + uv.Size() * share, GetColor()});
    };
    const int center = add({0, 0});
    int previous = add({0, 1});
    float turn = 0;
    // The turns at which the edge passes a corner, then the full circle. A fill of 0.3 makes two
    // triangles: one from the top to the corner at 0.125, one from there to 0.3. An empty fill
    // makes none.
    for (const float nextCorner : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
        if (turn >= FillAmount()) break;
        turn = std::min(nextCorner, FillAmount());
        const Vec2 direction{std::sin(turn * kTau), std::cos(turn * kTau)};
        // Dividing by the larger component pushes the point from the circle out to the edge of the
        // square.
        const int next = add(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        mesh.AddTriangle(center, std::exchange(previous, next), next);
    }
}

}  // namespace engine
