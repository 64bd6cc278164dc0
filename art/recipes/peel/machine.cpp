// The mask machine: a cat with a glass grinder on her head and the mould in her lap. It is modelled in the units of
// the controller's limits, and stands at the world's origin.

#include "art/toolkit/mesh/sculpt.h"
#include "art/toolkit/props/mask_outline.h"
#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

// Solids are distance functions, negative inside, which get sculpted into meshes. BodySolid also
// tells OnBody where the surface lies, so the face and the buttons follow when the body changes
// shape. The builders return parts already in world coordinates, with the front towards negative
// z, and Machine gathers them into named nodes. Nodes added before BakeLight are lit by it and
// later ones are not, so the order there matters.
constexpr Hex kFur = 0xB9A0F8;
constexpr Hex kPlum = 0x50284E;

constexpr float kTrayTop = 0.8f;
// Half the height, so the tray spans y from 0 to 0.8 and stands on the floor.
const Vec3 kTrayCenter(0, kTrayTop / 2, -3.85f);
const Vec3 kTrayHalfSize(4.75f, kTrayTop / 2, 3.95f);
constexpr float kMaskScale = 3.6f;
const Vec3 kMaskOrigin(0, kTrayTop, -3.3f);

const Vec3 kBodyCenter(0, 2.6f, 1.7f);
const Vec3 kHopper(0, 5.1f, 1.6f);
const Vec3 kNozzle(0, 1.9f, -1.35f);

float BodySolid(Vec3 point) {
    const Vec3 p = point - kBodyCenter;
    // Stretching x by height tapers the trunk: two units above the centre x counts 1.07 times, two
    // units below 0.93 times, so the body is narrower at the top.
    const float trunk = RoundBox({p.x * (1 + 0.035f * p.y), p.y, p.z}, {3.55f, 2.6f, 1.9f}, 1.5f);
    // Taking |x| makes two ears from one limb. The factor 1.5 flattens them from front to back: a
    // radius of 1.05 becomes a depth of 0.7. It also stretches the distance, which the 0.7 below
    // brings back to about true scale.
    const Vec3 q(std::abs(p.x), p.y, 1.5f * (p.z + 0.5f));
    return SmoothMin(trunk, 0.7f * Limb(q, {2.3f, 1.8f, 0}, {3.05f, 3.55f, 0}, 1.05f, 0.3f), 0.4f);
}

/// Sticks something onto the front of the body.
Mat4 OnBody(float x, float y) {
    // The search starts at z = 1.2, the middle plane of the ears, and runs forward out of the
    // body. The start must be inside the solid, so x and y have to lie within the trunk or an ear.
    const Vec3 point = Crossing(BodySolid, {x, y, kBodyCenter.z - 0.5f}, {x, y, -2});
    return OnSurface(point, SolidNormal(BodySolid, point));
}

// The mirror plane is x = 0 of the mesh's current coordinates, so a mesh must be moved to its
// final place before it comes here.
Mesh Mirrored(Mesh mesh) {
    return mesh.Add(mesh.Moved(Scaled({-1, 1, 1})));
}

Mesh Line(const std::vector<Vec3>& path, float radius) {
    // The ends are rounded: the radius is 0 at t = 0, about 0.62 of full at t = 0.05, and full
    // from about 0.15 to 0.85, where the clamp holds it.
    return Tube(
        path, [=](float t) { return radius * std::sqrt(Clamp01(8 * t * (1 - t))); }, 12, 6);
}

Parts Body() {
    // The box must enclose the whole solid with some room to spare; the ear tips reach y of about
    // 6.45.
    Mesh shell = Sculpt(BodySolid, {-4.2f, -0.3f, -0.6f}, {4.2f, 6.9f, 4}, 0.11f, 2800);
    Mesh muzzle = Ball({0.42f, 0, 0}, {0.62f, 0.48f, 0.3f}, 14).Move(OnBody(0, 3.05f));
    Mesh paw = Ball({3.3f, 1.05f, -0.35f}, {0.85f, 0.6f, 0.95f}, 16);
    Mesh whiskers = Line({{0, 0, -0.03f}, {0.4f, 0.1f, -0.08f}, {0.85f, 0.1f, 0}}, 0.05f);
    // The second whisker is copied while both are still in local coordinates; moving the first to
    // the cheek beforehand would swing the copy about the wrong point.
    whiskers.Add(whiskers.Moved(At({0, -0.25f, 0}) * TurnZ(-20))).Move(OnBody(2.45f, 3.05f));

    Parts body{{shell.Paint(Rising(0xA488F0, 0xC8B4FF, 0.5f, 5)), kGlaze}};
    return body.Add(Glazed(Mirrored(muzzle.Add(paw).Add(whiskers)), kCream))
        .Add(Glazed(Mirrored(Ball({}, {0.5f, 0.32f, 0.07f}).Move(OnBody(1.85f, 3))), kPink))
        .Add(Glazed(Mirrored(Ball({}, {0.36f, 0.58f, 0.12f}).Move(OnBody(2.72f, 5.45f) * TurnZ(-22))), kPink))
        .Add(Glazed(PuffyHeart(0.3f).Move(OnBody(0, 3.45f) * At({0, 0, -0.25f})), kCherry))
        .Add(Metal(Tube({{0, 2.2f, 0}, {0, 2.45f, -0.8f}, {0, 2.3f, -1.28f}, kNozzle}, 0.27f, 12, 12)))
        .Add(Metal(Ring(0.28f, 0.1f, 16, 6).Move(At(kNozzle))))
        .Add(Metal(Drum(1.45f, -0.3f, 0.3f, 0.14f).Move(At(kHopper))));
}

Parts OpenEyes() {
    Parts eyes;
    // The eyes are placed one by one, not mirrored, so that both highlights sit on the same side,
    // as from one light.
    for (const float x : {-1.5f, 1.5f}) {
        eyes.Add(Glazed(Ball({}, {0.42f, 0.52f, 0.16f}, 16).Move(OnBody(x, 3.85f)), kPlum))
            .Add(Glazed(Ball({-0.13f, 0.2f, -0.13f}, {0.15f, 0.15f, 0.06f}, 8).Move(OnBody(x, 3.85f)), 0xFFFFFF));
    }
    return eyes;
}

Parts HappyEyes() {
    // The middle is higher than the ends, so the eyes arch upwards. They take the same places as
    // the open ones, x = 1.5 and -1.5 at y = 3.85.
    const Mesh arch = Line({{-0.55f, -0.2f, -0.04f}, {0, 0.22f, -0.06f}, {0.55f, -0.2f, -0.04f}}, 0.12f);
    return {Glazed(Mirrored(arch.Moved(OnBody(1.5f, 3.85f))), kPlum)};
}

Parts Hopper() {
    const Profile glass{{1.3f, 0.2f}, {1.85f, 0.8f}, {1.95f, 1.8f}, {2.05f, 2.4f}};
    const Mesh wall = Lathe(glass, 32);
    // Its inside shows too, or the rim would seem to float.
    const Mesh walls = Mesh(wall).Flip().Add(wall.Moved(Scaled({0.95f, 1, 0.95f}))).Add(wall);
    // The strut follows the points of the glass profile, and the ring sits on its last one, radius
    // 2.05 at height 2.4. Change the three together.
    const Mesh strut = Tube({{1.4f, 0.2f, 0}, {1.85f, 0.9f, 0}, {2, 1.8f, 0}, {2.05f, 2.4f, 0}}, 0.13f);
    return Parts{Glass(walls, 0x98D8FC), Glazed(Mirrored(strut), kPink),
                 Glazed(Ring(2.05f, 0.16f, 32).Move(At({0, 2.4f, 0})), kPink)}
        .Move(At(kHopper));
}

Parts Blades() {
    // The blade reaches from the axis out to 1.2. It is tilted about a point on the axis, so its
    // inner end stays at the hub.
    const Mesh blade = Ball({0.6f, 0.5f, 0}, {0.6f, 0.05f, 0.24f}).Move(About({0, 0.5f, 0}, TurnX(20) * TurnZ(12)));
    return {Metal(Circled(blade, 4).Add(Drum(0.22f, 0.3f, 0.7f, 0.1f, 12)).Move(At(kHopper)), 0xEEF0FF)};
}

Mesh Juice() {
    const Profile heap{{1.25f, 0.3f}, {1.76f, 0.85f}, {1.84f, 1.55f}, {1.3f, 1.6f}, {0.5f, 1.3f}, {0, 1.25f}};
    return Mould(ScallopOutline(5, 0.04f), heap, 40).Move(At(kHopper));
}

/// A wall round the mask's outline, and an island in each of its holes.
float MouldOutline(Vec3 point) {
    const Vec3 p = point - kMaskOrigin;
    const Vec2 onMask = Vec2(p.x, p.z) / kMaskScale;
    // The wall is 0.4 thick and starts at the mask's edge: a rim distance of 0 or 0.4 gives 0, and
    // 0.2 gives -0.2, the middle of the wall. Distances are measured in mask units and scaled back
    // to world units.
    const float wall = std::abs(jelly::RimDistance(onMask) * kMaskScale - 0.2f) - 0.2f;
    return std::min(wall, jelly::HoleDistance(onMask) * kMaskScale);
}

float MouldSolid(Vec3 point) {
    // This cuts the outline to heights within 0.3 of the tray's top, so the lower half is sunk in
    // the tray.
    return SmoothMax(MouldOutline(point), std::abs(point.y - kTrayTop) - 0.3f, 0.3f);
}

/// The same with steep roofs, from which sprinkles slide into the jelly.
float RoofedMouldSolid(Vec3 point) {
    const float height = std::abs(point.y - kTrayTop);
    // The roof narrows by 0.8 for each unit of height. Above the middle of the wall, where the
    // outline is -0.2, it peaks at 0.35 / 0.8, about 0.44. The slope makes the sum grow 1.28 times
    // too fast, and 0.7 keeps it below true distance.
    return 0.7f * (MouldOutline(point) + 0.8f * height - 0.15f);
}

Mesh MouldMesh(const Solid& solid, float cell, int triangles) {
    return Sculpt(solid, kMaskOrigin + Vec3(-3.9f, -1.4f, -4.7f), kMaskOrigin + Vec3(3.9f, 1.4f, 3.3f), cell,
                  triangles);
}

/// The mould dozes: shut eyes and a smile on its islands.
Mesh MouldFace() {
    const auto on = [](Vec2 center, float x, float y) {
        // The offsets are in world units, not mask units. A height of 0.31 puts the lines just
        // over the mould's top at 0.3.
        return kMaskOrigin + Vec3(center.x * kMaskScale + x, 0.31f, center.y * kMaskScale + y);
    };
    const Mesh eye =
        Line({on(jelly::kEye, -0.62f, 0.05f), on(jelly::kEye, 0, -0.25f), on(jelly::kEye, 0.62f, 0.2f)}, 0.07f);
    return Mirrored(eye).Add(
        Line({on(jelly::kMouth, -0.75f, 0.14f), on(jelly::kMouth, 0, -0.2f), on(jelly::kMouth, 0.75f, 0.14f)}, 0.08f));
}

Parts Tray() {
    const Profile lip{{0.1f, 0}, {0.22f, 0.4f}, {0.15f, 0.95f}, {-0.05f, 1.05f}, {-0.25f, 0.95f}, {-0.3f, 0.7f}};
    const Vec3 foot(kTrayCenter.x, 0, kTrayCenter.z);
    // The lip's heights count from the floor, so the frame is placed at the foot and not at the
    // tray's centre.
    return Parts{Glazed(Frame({kTrayHalfSize.x, kTrayHalfSize.z}, 1.5f, CutCorners(lip, 1), 8).Move(At(foot)), kFur)}
        .Add(Glazed(MouldMesh(MouldSolid, 0.07f, 2600), kBlush))
        .Add(Glazed(MouldFace(), 0xE8608C));
}

/// Rows of soft bubbles down both sides of the mould.
Parts PopItHoles() {
    constexpr Hex kRainbow[] = {0xFF7C9C, kPeach, kLemon, kMint, kSky};
    // These are x and z for one side; Mirrored supplies the other. Every place needs its own entry
    // in kRainbow.
    const Vec2 places[] = {{3.75f, -1.9f}, {3.98f, -3.1f}, {3.98f, -4.3f}, {3.8f, -5.5f}, {3.3f, -6.65f}};
    Parts holes;
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const Mesh hole = Ring(0.38f, 0.08f, 16, 5).Add(Ball({}, {0.32f, 0.24f, 0.32f}));
        holes.Add(Glazed(Mirrored(hole.Moved(At({places[i].x, kTrayTop, places[i].y}))), kRainbow[i]));
    }
    return holes;
}

Model Machine() {
    const Mat4 buttonPlace = OnBody(1.65f, 1.75f);
    // The ring belongs to the body, so it stays put when the Button node moves.
    Parts body = Body().Add(Glazed(Ring(0.72f, 0.12f, 24, 6).Move(buttonPlace * Upright()), kCream));
    for (int i = 0; i < 3; ++i) {
        const Hex colors[] = {kMint, kLemon, kPink};
        body.Add(Glazed(Ball({}, {0.2f, 0.2f, 0.14f}).Move(OnBody(-2.15f + 0.55f * i, 1.75f)), colors[i]));
    }
    const Parts button = Parts{Glazed(Ball({}, {0.66f, 0.66f, 0.42f}, 20), kCherry)}
                             .Add(Glazed(PuffyHeart(0.34f).Move(At({0, 0, -0.38f})), kCream))
                             .Move(buttonPlace);

    Model model;
    model.Add("Tray", Tray());
    // The pivot is on the floor under the body, so squashing the cat keeps her paws down.
    model.Add("Cat", body, {0, 0, kBodyCenter.z});
    model.Add("Button", button, Vec3(buttonPlace[3]), "Cat");
    model.Add("OpenEyes", OpenEyes(), {0, 3.85f, 0}, "Cat");
    model.Add("Hopper", Hopper(), kHopper, "Cat");
    model.Add("Blades", Blades(), kHopper, "Cat");
    BakeLight(model, {.onFloor = true});

    // These come and go, or are too flat for light at their vertices.
    model.Add("HappyEyes", HappyEyes(), {0, 3.85f, 0}, "Cat");
    // The pivot is at the heap's lowest point, 0.3 above the hopper's origin, so scaling its
    // height leaves the bottom in place.
    model.Add("Juice", {Tintable(Juice(), kPink, 1)}, kHopper + Vec3(0, 0.3f, 0), "Cat");
    model.Add("Stream", {Tintable(Rod(kNozzle, {0, kTrayTop + 0.1f, kNozzle.z - 0.5f}, 0.22f, 0.34f, 12), kPink, 1)},
              kNozzle);
    model.Add("PopItHoles", PopItHoles());
    model.Add("Bed", {Matte(Slab(kTrayHalfSize - Vec3(0.1f, 0, 0.1f), 1.4f, 0.05f).Move(At(kTrayCenter)), kCream)});
    const Parts casters = Tray().Add(body);
    // The plane lies at y = 0.82, just above the bed's top at 0.8, so the two surfaces don't
    // coincide.
    model.Add("BedShadow", {BakeShadow(casters, {kTrayCenter + Vec3(0, 0.42f, 0), {4.5f, 0, 0}, {0, 0, 3.7f}, 10})});
    model.Add("Shadow", {BakeShadow(casters, {{0.6f, 0.06f, -1}, {7.5f, 0, 0}, {0, 0, 8}, 5, 0.8f})});
    model.Add("MouldCollider", {Matte(MouldMesh(RoofedMouldSolid, 0.12f, 600), kCream)});
    return model;
}

const Recipe kMachine("machine", [](const Output& out) { SaveModel(out, "machine", Machine()); });

}  // namespace
}  // namespace art::toy
