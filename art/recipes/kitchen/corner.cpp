/*
 * Gathers things placed on a counter and a wall into one part list, bakes the shadows they cast
 * and adds it all to a model. The placing methods sort parts into what is drawn, what shades the
 * counter and what shades the wall, and a thing may belong to several of these. Place everything
 * before calling AddTo: it bakes from the lists as they stand and leaves them unchanged.
 */
#include "art/recipes/kitchen/corner.h"

#include "art/recipes/kitchen/fittings.h"
#include "art/recipes/kitchen/surfaces.h"

namespace art::toy {
namespace {

const Lighting kOnTop{.onFloor = true, .detail = 80};
const Lighting kOnWall{.detail = 128};
constexpr float kDecalGap = 0.01f;

Bounds ExtentOf(const Parts& parts) {
    Model model;
    model.Add("All", parts);
    return model.Extent();
}

Part CounterShadow(const Parts& casters) {
    const Bounds extent = ExtentOf(casters);
    // The sun stands to the front left, so shadows reach further to the right. The wall hides their far edge.
    const Rect area =
        Rect::FromCorners({extent.min.x - 0.6f, extent.min.z - 0.9f}, {extent.max.x + 1.1f, kWallZ + 0.7f});
    const Vec3 center(area.Center().x, kDecalGap, area.Center().y);
    return BakeShadow(casters, {center, {area.width / 2, 0, 0}, {0, 0, area.height / 2}, 14, 0.8f}, kOnWall);
}

Part WallShadow(const Parts& casters) {
    const Bounds extent = ExtentOf(casters);
    // The shadow grows with the distance between the wall and the foremost point, up to a limit: a
    // distance of 1 gives 1.1, and 2 or more gives 1.7.
    const float reach = 0.5f + 0.6f * std::min(kWallZ - extent.min.z, 2.0f);
    const Rect area = Rect::FromCorners({extent.min.x - 0.5f, std::max(extent.min.y - reach * 1.4f, -0.6f)},
                                        {extent.max.x + reach, extent.max.y + 0.5f});
    const float z = kWallZ - kDecalGap;
    Part shadow =
        BakeShadow(casters, {{area.Center(), z}, {area.width / 2, 0, 0}, {0, area.height / 2, 0}, 10, 0.7f}, kOnWall);
    // The baked shadow keeps its material but gets a sheet made for the wall. Area and depth must
    // equal those used for baking, or the shadow would shift.
    shadow.mesh = WallSheet(area, z);
    return shadow;
}

}  // namespace

Corner& Corner::Stand(const Parts& thing, float x, float z, float scale, float turn) {
    Parts placed = thing.Moved(At({x, 0, z}, scale) * TurnY(turn));
    BakeLight(placed, kOnTop);
    for (Parts* group : {&drawn, &standing, &nearWall}) group->Add(placed);
    return *this;
}

Corner& Corner::Hang(Parts fitting, float x, float y) {
    // Move changes the fitting itself, so the next line adds it to the shadow casters already in
    // place on the wall.
    drawn.Add(fitting.Move(At({x, y, kWallZ})));
    nearWall.Add(fitting);
    return *this;
}

Corner& Corner::HangShelf(const Parts& shelf, float x, float y, const std::vector<ShelfItem>& items) {
    const float middle = -kShelfDepth / 2;
    Parts things;
    for (const ShelfItem& item : items) {
        Parts placed = item.thing.Moved(At({item.x, 0, middle}, item.scale));
        BakeLight(placed, kOnTop);
        things.Add(placed);
    }
    const Decal top{{0, kDecalGap, middle}, {ExtentOf(shelf).max.x - 0.1f, 0, 0}, {0, 0, -middle - 0.04f}, 16, 0.1f};
    // The shadow is baked before the shelf joins the list, so the shelf does not darken its own
    // top. All of this happens in the shelf's own coordinates, and Hang then moves it to the wall
    // as a whole.
    things.Add(BakeShadow(things, top, kOnWall));
    return Hang(things.Add(shelf), x, y);
}

Corner& Corner::Shade(const Mesh& caster) {
    nearWall.Add(Part{caster});
    return *this;
}

void Corner::AddTo(Model& model, const std::string& name) const {
    Parts all = drawn;
    all.Add(WallShadow(nearWall));
    if (!standing.empty()) all.Add(CounterShadow(standing));
    model.Add(name, all);
}

}  // namespace art::toy
