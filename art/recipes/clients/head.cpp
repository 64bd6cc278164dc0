/*
 * Models the head as one solid and takes the face, its expressions and the places of what lies on
 * the skin from it. HeadSolid adds the Features to an egg; RestingHead sends rays through it to
 * get a mesh, and OnFace finds single points. FaceNode paints the resting mesh and adds blend
 * shapes that keep its vertices and their order. AddHead builds that node once, copies it into
 * each model and there multiplies in the skin colour of the look.
 */
#include "art/recipes/clients/head.h"

#include <fmt/format.h>

#include <span>

#include "art/recipes/clients/expression.h"
#include "art/recipes/clients/face_maps.h"
#include "art/recipes/clients/skeleton.h"
#include "art/toolkit/mesh/sculpt.h"
#include "art/toolkit/mesh/shapes.h"

namespace art::clients {
namespace {

// Roots start at 0.56 of the lid and step by 0.108, so four of them end at 0.884; a sixth would
// lie at 1.1, past the end of the lid.
constexpr int kLashCount = 4;

/// How far the features stand out of the egg.
float Features(Vec2 p) {
    // Summing both sides, rather than mirroring one, leaves no crease down the middle.
    const auto pair = [&](Vec2 center, Vec2 radii) {
        return Bell(p, center, radii) + Bell({-p.x, p.y}, center, radii);
    };
    const float sockets = -0.07f * pair({0.40f, -0.02f}, {0.30f, 0.23f});
    const float eyeballs = 0.05f * pair({0.45f, -0.03f}, {0.20f, 0.16f});
    const float cheeks = 0.085f * pair({0.52f, -0.45f}, {0.27f, 0.23f}) - 0.02f * pair({0.34f, -0.64f}, {0.07f, 0.07f});
    const float bridge = 0.075f * SmoothStep(0.1f, -0.48f, p.y) * SmoothStep(-0.52f, -0.4f, p.y) * Bell(p.x, 0.088f);
    const float nose =
        0.115f * Bell(p, {0, -0.405f}, {0.092f, 0.088f}) + 0.05f * pair({0.098f, -0.44f}, {0.048f, 0.05f});
    const float muzzle = 0.04f * Bell(p, {0, -0.72f}, {0.3f, 0.2f});
    const float chin = 0.045f * Bell(p, {0, -1.04f}, {0.2f, 0.12f});
    return sockets + eyeballs + cheeks + bridge + nose + muzzle + chin + Mouth().Relief(p);
}

/// The length of (a, b) in a plane whose circles are squarer the higher the power.
float Squircle(float a, float b, float power) {
    return std::pow(std::pow(std::abs(a), power) + std::pow(std::abs(b), power), 1 / power);
}

/// 1 on the face, 0 where the head turns away from the front.
float Frontness(const Vertex& vertex) {
    return SmoothStep(0.1f, -0.2f, vertex.normal.z);
}

/// The soft flushes and hollows, which multiply the skin's colour.
Vec3 Complexion(const Vertex& vertex) {
    const Vec2 p(vertex.position);
    const Vec2 q = Mirrored(p);
    const auto stain = [&](std::uint32_t color, float amount) {
        return ToLinear(Lerp(Vec3(1), Srgb(color), amount * Frontness(vertex)));
    };
    const Vec3 flush = stain(0xFFE6E4, 0.7f * Bell(q, {0.55f, -0.42f}, {0.28f, 0.2f})) *
                       stain(0xFFDAD6, 0.8f * Bell(q, {0, -0.42f}, {0.13f, 0.1f}));
    // The first stain takes p and not q, so it shades the nose on the +x side alone, away from the
    // light that Gleam assumes.
    const Vec3 besideNose = stain(0xF0D6CE, 0.4f * Bell(p, {0.095f, -0.27f}, {0.05f, 0.16f})) *
                            stain(0xEED2C8, 0.45f * Bell(q, {0.17f, 0.06f}, {0.08f, 0.2f}));
    return flush * besideNose * stain(0xF4D4D0, 0.5f * SmoothStep(0.55f, 1, Length(Vec2(q.x, (q.y + 0.15f) * 0.86f))));
}

/// A sphere shrunk onto the solid, with its rows and columns crowded towards the face.
Mesh RestingHead() {
    Mesh head = Surface(78, 82, [](float u, float v) {
        const float s = u * 2 - 1;
        const float t = v * 2 - 1;
        // The weights 0.29, 0.11 and 0.6 add up to 1, so -1 and 1 both reach the back of the head
        // and the seam closes. At s 0.5 the angle is 29 degrees instead of 90: half of the columns
        // lie that near to the front.
        const Vec2 round = Direction(180 * s * (0.29f + 0.11f * s * s + 0.6f * std::pow(s, 8.0f)));
        const Vec2 up = Direction(90 * t * (0.54f + 0.16f * t * t + 0.3f * std::pow(t, 6.0f)));
        const Vec3 center(0, -0.42f, 0);
        return Crossing(HeadSolid, center, center + 2.0f * Vec3(round.y * up.x, up.y, -round.x * up.x));
    });
    for (Vertex& vertex : head.vertices) {
        // This has to come before the uv, because Frontness reads the normal.
        vertex.normal = Normalize(Gradient(HeadSolid, vertex.position, 0.008f));
        // The back of the head looks up the maps' blank rim.
        const Vec2 point(vertex.position);
        vertex.uv = glm::clamp(FaceUv(Lerp(Normalize(point) * kMapReach, point, Frontness(vertex))), 0.0f, 1.0f);
    }
    return head;
}

Mesh Expressed(const Mesh& head, const Expression& expression) {
    Mesh shape = head;
    for (Vertex& vertex : shape.vertices) {
        // The shift is full in front of z -0.4 and fades to nothing at 0, so the back of the head
        // keeps its shape.
        vertex.position += expression.Shift(Vec2(vertex.position)) * SmoothStep(0, -0.4f, vertex.position.z);
    }
    // The solid's normals are finer than the triangles', so only the change in the latter is taken.
    const Mesh before = Mesh(head).SmoothNormals();
    shape.SmoothNormals();
    for (std::size_t i = 0; i < head.vertices.size(); ++i) {
        Vec3& normal = shape.vertices[i].normal;
        // Where neither a vertex nor its neighbours have moved, the two smooth normals cancel out
        // and the resting normal stays.
        normal = Normalize(head.vertices[i].normal + normal - before.vertices[i].normal);
    }
    return shape;
}

/// Each lash leaves the lash line at a tangent and then curls away; the outermost is the liner's wing.
Mesh Lashes(const Expression& expression) {
    // This compares addresses: a copy of the closed expression would get the lashes of an open
    // eye.
    const bool closed = &expression == &EyesClosed();
    Mesh lashes;
    for (int i = 0; i < kLashCount; ++i) {
        const Vec2 root = Spline(expression.upperLid, 0.56f + 0.108f * i) + Vec2(0.004f, 0.017f);
        const Vec2 bend =
            root + (closed ? Vec2(0.022f + 0.014f * i, -0.062f + 0.008f * i) : Vec2(0.07f, 0.008f - 0.015f * i));
        const Vec2 tip = bend + (closed ? Vec2(0.04f + 0.005f * i, -0.03f + 0.013f * i)
                                        : Vec2(0.036f + 0.006f * i, 0.05f - 0.005f * i));
        const float depth = OnFace(root).z - 0.004f;
        const auto radius = [](float t) { return 0.016f * (1 - t * t) + 0.003f; };
        lashes.Add(Tube({{root, depth}, {bend, depth - 0.015f}, {tip, depth - 0.02f}}, radius, 7, 5));
    }
    return lashes.Paint(Linear(kInk));
}

Node LashesNode(const Side& side) {
    const Mat4 toSide = Scaled({side.sign, 1, 1});
    Node node{.name = "Lashes" + side.name,
              .parent = kHeadBone,
              .mesh = Lashes(Smile()).Move(toSide),
              .material = {Shader::Toy, 0}};
    for (const Expression& expression : std::span(Expressions()).subspan(1)) {
        node.blendShapes.push_back({expression.name, Lashes(expression).Move(toSide)});
    }
    return node;
}

Mesh Ear() {
    // Leads from the space of the head into that of the ear, whose middle is the origin there. In
    // the head's space, which the box for Sculpt uses, that middle is (0.96, -0.22, -0.06).
    const Mat4 toEar = TurnZ(14) * TurnY(28) * At({-0.96f, 0.22f, 0.06f});
    const auto solid = [&](Vec3 point) {
        const Vec3 p = TransformPoint(toEar, point);
        const float hollow = Ellipsoid(p - Vec3(0.03f, 0.02f, -0.085f), {0.08f, 0.125f, 0.085f});
        return SmoothMax(Ellipsoid(p, {0.155f, 0.21f, 0.085f}), -hollow, 0.07f);
    };
    return Sculpt(solid, {0.7f, -0.55f, -0.3f}, {1.25f, 0.1f, 0.25f}, 0.014f, 500);
}

Material FaceMaterial(const Look& look) {
    return {.shader = Shader::Face,
            .gloss = 0.28f,
            .texts = {{"_MarkingsTex", "clients/face/markings"},
                      {"_EdgesTex", "clients/face/edges"},
                      {"_IrisTex", "clients/face/iris_" + look.name},
                      {"_BrowColor", fmt::format("#{:06X}", look.brows)}}};
}

Node FaceNode() {
    Node node{.name = "head", .parent = kHeadBone, .mesh = RestingHead().Paint(Complexion)};
    // Two are skipped: the smile is the mesh itself, and "Closed" has no blend shape here, though
    // it has one for the lashes and a square in the edges map.
    for (const Expression& expression : std::span(Expressions()).subspan(2)) {
        node.blendShapes.push_back({expression.name, Expressed(node.mesh, expression)});
    }
    return node;
}

}  // namespace

float HeadSolid(Vec3 point) {
    // 0 above y -0.22, then growing with the square: 0.64 at y -1.02, where the head is narrower,
    // shallower and 0.23 further forward.
    const float jaw = Square(Clamp01(-0.22f - point.y));
    const float width = 0.97f - 0.17f * jaw + 0.045f * Bell(point.y + 0.66f, 0.3f);
    // The features fade in from z 0, so leaving them out behind it makes no step.
    const float relief = point.z < 0 ? Features(Vec2(point)) * SmoothStep(0, -0.5f, point.z) : 0;
    const float forward = 0.06f - point.z - 0.36f * jaw - relief;
    const float across = Squircle(point.x / (0.975f * width), forward / (0.93f - 0.14f * jaw), 2.25f);
    return (Squircle(across, (point.y - 0.05f) / 1.225f, 2.12f) - 1) * 0.95f;
}

Vec3 OnFace(Vec2 point) {
    // The line has to start inside the solid, so a point beside the head has no crossing to find.
    return Crossing(HeadSolid, {point, -0.2f}, {point, -1.4f});
}

void AddHead(Model& model, const Look& look) {
    static const Node sharedFace = FaceNode();
    Node& face = model.Add(sharedFace);
    // Multiplies the complexion that FaceNode painted, in this model's own copy; the shared node
    // stays free of any look's colour.
    face.mesh.Paint([&](const Vertex& vertex) { return vertex.color * Linear(look.skin); });
    face.material = FaceMaterial(look);
    for (const Side& side : kSides) model.Add(LashesNode(side));

    const Mesh ears = BothSides(Ear()).Paint(Linear(look.skin) * Linear(0xFFEAE6));
    model.Add("Ears", {{ears, {Shader::Skin, 0.2f}}}, {}, kHeadBone);
    const Mesh hoop = Ring(0.115f, 0.022f, 24, 6).Move(At({0.97f, -0.49f, -0.12f}) * TurnY(-25) * TurnX(90));
    model.Add("Earrings", {{BothSides(hoop).Paint(Linear(kGold)), {Shader::Metal, 0.9f}}}, {}, kHeadBone);
}

}  // namespace art::clients
