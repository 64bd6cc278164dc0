// The microwave, standing on the origin. Its door lifts, so that it clears the bowl that waits in front.

#include "art/baker/recipe.h"
#include "art/recipes/kitchen/layout.h"
#include "art/toolkit/mesh/gltf.h"

namespace art::toy {
namespace {

constexpr Hex kEnamel = 0xFFD970;
const float kFront = -kMicrowaveSize.z / 2;
const float kMiddleY = kMicrowaveSize.y / 2;

// The opening is left of centre to make room for the panel: it spans x = -2.53 to 1.37, while the
// panel's plate begins at 1.68.
const Vec2 kCavityHalf(1.95f, 1.2f);
const Vec3 kCavityMouth(-0.58f, kMiddleY, kFront);
constexpr float kCavityDepth = 3.85f;
constexpr float kPanelX = 2.12f;
const float kCavityFloor = kMiddleY - kCavityHalf.y;

/// A band from one rounded rectangle on the front to another, its profile's y coming towards the viewer.
Mesh Band(const Vec3& center, const Vec2& halfSize, float corner, const Profile& profile) {
    return Frame(halfSize, corner, profile, 6).Move(At(center) * Upright());
}

Mesh Shell() {
    const Profile side{{0, -kMicrowaveSize.z}, {0, -2},          {0, -0.3f}, {-0.02f, -0.16f},
                       {-0.08f, -0.05f},       {-0.16f, -0.01f}, {-0.22f, 0}};
    Mesh shell = Band({0, kMiddleY, kFront}, Vec2(kMicrowaveSize) * 0.5f, 0.6f, side);

    // The face joins the shell's last row to the cavity's mouth, corner to corner.
    Mesh face = Band(kCavityMouth, kCavityHalf, 0.3f, {{0.1f, 0}, {0, 0}});
    // A profile of two points gives two rows, so half the vertices are the outer one. Its 0.1 is a
    // placeholder that the loop overwrites. The rows pair up index by index because both bands
    // come from Band with the same corner steps; a different step count for either would break the
    // join.
    const std::size_t row = face.vertices.size() / 2;
    for (std::size_t i = 0; i < row; ++i)
        face.vertices[i].position = shell.vertices[shell.vertices.size() - row + i].position;
    return shell.Add(face);
}

/// Painted as its lamp lights it; the game brightens it through its colour while it cooks.
Part Interior() {
    // Light is worked out per vertex, so the walls get extra rows at 0.6 and at half depth, and
    // the back wall a grid. With corners alone the lamp's falloff would be lost.
    Mesh walls =
        Band(kCavityMouth, kCavityHalf, 0.3f, {{0, 0}, {0, -0.6f}, {0, -kCavityDepth / 2}, {0, -kCavityDepth}});
    walls.Add(Surface(6, 4, [](float u, float v) {
        return kCavityMouth + Vec3(kCavityHalf * Vec2(2 * u - 1, 2 * v - 1), kCavityDepth - 0.02f);
    }));
    walls.Paint([](const Vertex& v) {
        const Vec3 lamp = kCavityMouth + Vec3(0, kCavityHalf.y, kCavityDepth * 0.55f);
        const Vec3 toLamp = lamp - v.position;
        const float lit = Clamp01(Dot(v.normal, Normalize(toLamp))) * Bell(Length(toLamp), 3.6f) * 1.5f;
        return Lerp(Linear(0xF0AC80), Linear(0xFFF4D4), lit);
    });
    return {walls, {Shader::Unlit}};
}

Parts Turntable(const Vec3& pivot) {
    // The lowest point is y = -0.08 and Microwave puts the pivot 0.08 above the cavity's floor, so
    // the plate just rests on it. The radius of 1.62 fits the cavity's half width of 1.95 and half
    // depth of 1.925.
    const Profile plate{{1.5f, -0.08f}, {1.62f, 0.04f}, {1.52f, 0.06f}, {1.42f, 0}, {1.3f, 0}, {0, 0}};
    return Parts{Glazed(Lathe(plate, 40, 1), kCream),
                 Glazed(Circled(Ball({0, 0, 1.2f}, {0.1f, 0.015f, 0.1f}, 9), 10), kPink)}
        .Move(At(pivot));
}

Parts Door() {
    const Vec2 pane = kCavityHalf - 0.24f;
    // The section is open behind, and the second band closes it, its points running the other way
    // so that it faces back. It lies 0.005 off the microwave's face to keep the two out of one
    // plane. Outside, the frame reaches 0.36 - 0.24 = 0.12 past the cavity's mouth.
    const Profile section = CutCorners({{0.36f, 0}, {0.36f, 0.18f}, {0.18f, 0.18f}, {0, 0.18f}, {0, 0}}, 2);
    Mesh frame =
        Band(kCavityMouth, pane, 0.3f, section).Add(Band(kCavityMouth, pane, 0.3f, {{0, 0.005f}, {0.36f, 0.005f}}));

    const Vec3 grip = kCavityMouth + Vec3(0, -kCavityHalf.y + 0.04f, -0.32f);
    Mesh handle = Rod(grip - Vec3(0.8f, 0, 0), grip + Vec3(0.8f, 0, 0), 0.085f, 0.085f, 12);
    for (const float x : {-0.62f, 0.62f})
        handle.Add(Rod(grip + Vec3(x, 0, 0.2f), grip + Vec3(x, 0, 0), 0.06f, 0.06f, 8));

    const Vec3 middle = kCavityMouth - Vec3(0, 0, 0.08f);
    Mesh glass = Quad(middle, {pane.x, 0, 0}, {0, pane.y, 0});
    // The pane needs a flipped twin to be seen from behind as well. The copy is made first, so
    // that Flip leaves the original alone.
    glass.Add(Mesh(glass).Flip());
    // Flat glass has no grazing edge to show it by, so it gets two gleams whose normals lie along the pane.
    for (const Vec2& gleam : {Vec2(-1.0f, 0.16f), Vec2(-0.62f, 0.05f)}) {
        Mesh streak = Quad(middle + Vec3(gleam.x, 0, -0.01f), {gleam.y, 0, 0}, {0.4f, pane.y, 0});
        for (Vertex& vertex : streak.vertices) vertex.normal = Normalize(Vec3(-1, 0, -0.3f));
        glass.Add(streak);
    }
    return {Glazed(frame, kCream), Glazed(handle, kPink), Glass(glass, 0xE4F8FF)};
}

Parts Panel() {
    Parts parts{Glazed(Plaque({kPanelX, 2.42f, kFront}, {0.44f, 0.3f, 0.06f}, 0.16f, 0.04f), 0x8A5A98),
                Glazed(PuffyHeart(0.18f).Move(At({kPanelX, 2.42f, kFront - 0.06f})), kBlush),
                Glazed(Circled(Ball({0, 0, 0.47f}, Vec3(0.035f), 6), 10).Move(At({kPanelX, 1.48f, kFront}) * Upright()),
                       kPink)};
    for (const auto& [x, color] : {std::pair{-0.24f, kSky}, {0.24f, kPink}}) {
        parts.Add(Glazed(Ball({kPanelX + x, 0.66f, kFront}, {0.17f, 0.17f, 0.1f}, 15), color));
    }
    return parts;
}

Parts Dial(const Vec3& pivot) {
    return Parts{Glazed(Drum(0.36f, 0, 0.14f, 0.05f), kCream), Glazed(Ball({0, 0.14f, 0}, {0.08f, 0.12f, 0.3f}), kPink)}
        .Move(At(pivot) * Upright());
}

Model Microwave() {
    const Vec3 plate(kCavityMouth.x, kCavityFloor + 0.08f, kFront + kCavityDepth / 2);
    const Vec3 dial(kPanelX, 1.48f, kFront);
    const Parts body = Parts{{Shell().Paint(Linear(kEnamel) * 1.15f), kGlaze}}.Add(Panel());

    Model model;
    model.Add("Body", body);
    model.Add("Interior", {Interior()});
    // The moving pieces are already built in the microwave's coordinates; the extra point is the
    // pivot they move about, so it has to match the one given to the builder.
    model.Add("Turntable", Turntable(plate), plate);
    // The pivot is at the frame's top edge, 1.2 + 0.12 above the middle of the mouth.
    model.Add("Door", Door(), kCavityMouth + Vec3(0, kCavityHalf.y + 0.12f, -0.05f));
    model.Add("Dial", Dial(dial), dial);
    const Vec3 half = kMicrowaveSize * 0.5f;
    // A plain box of the same size casts the shadow, which spares the bake the detailed meshes.
    model.Add("Shadow", {BakeFloorShadow({{Slab(half, 0.3f, 0.3f).Move(At({0, half.y, 0}))}})});
    return model;
}

const Recipe kMicrowave("microwave", [](const Output& out) { SaveModel(out, "microwave", Microwave()); });

}  // namespace
}  // namespace art::toy
