// What is poured and dropped. All of it is white, for the game to colour.

#include "art/toolkit/mesh/sculpt.h"
#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

/// An open tube of radius 1 from the origin down to y = -1, which the Stream shader bends into shape. Its rings crowd
/// towards the ends, which that rounds off.
Mesh Stream() {
    return Surface(12, 40, [](float u, float v) { return Around(u) - kUp * SmoothStep(1, 0, v); });
}

/// Radius 1, with its top at the origin.
Mesh Puck() {
    return MappedFromAbove(Lathe({{0, -0.3f}, {1, -0.3f}, {1, -0.1f}, {1, 0}, {0.7f, 0.02f}, {0, 0.03f}}, 40), 1);
}

Mesh Chunk() {
    const Solid chunk = [](Vec3 p) {
        return SmoothMax(RoundBox(p, {0.17f, 0.13f, 0.15f}, 0.05f), Dot(p, Normalize(Vec3(1, 1, -0.6f))) - 0.15f,
                         0.06f);
    };
    return Sculpt(chunk, Vec3(-0.22f), Vec3(0.22f), 0.02f, 140);
}

Mesh Drop() {
    return Lathe({{0, -0.13f}, {0.1f, -0.13f}, {0.15f, 0}, {0.06f, 0.14f}, {0, 0.24f}}, 12, 1);
}

Mesh Flake() {
    return Mould(ScallopOutline(3, 0.25f), {{0, -0.018f}, {0.14f, 0}, {0, 0.018f}}, 12, 1);
}

Mesh Petal() {
    const Mesh flat = Pillow(HeartOutline, 0.2f, 0.02f, 16).Move(TurnX(90));
    return Mesh(flat).Warp([](Vec3 p) { return p + kUp * (2.2f * Square(p.x) + 1.2f * Square(p.z) - 0.04f); });
}

Mesh Crumb() {
    Mesh crumb = Ball({}, Vec3(0.09f), 8);
    for (Vertex& vertex : crumb.vertices) {
        vertex.position *=
            0.75f + 0.5f * Noise(Vec2(vertex.position.x, vertex.position.y + vertex.position.z) * 19.0f + 7.3f);
    }
    return crumb.SmoothNormals();
}

/// A round decal of radius 1, to follow things that are carried.
Part BlobShadow() {
    Image map(32, 32);
    map.Paint([](Vec2 uv, Vec4& pixel) {
        const float shade = SmoothStep(0.95f, 0.1f, Length(uv * 2.0f - 1.0f));
        pixel = {1 - 0.6f * shade, 1 - 0.8f * shade, 0, 1};
    });
    return {Quad({0, 0.025f, 0}, kRight, kForward), Textured(Shader::Shadow, MakeTexture({}, map))};
}

void SaveOne(const Output& out, const std::string& name, const std::string& node, const Part& part) {
    Model model;
    model.Add(node, {part});
    SaveModel(out, name, model);
}

const Recipe kContents("contents", [](const Output& out) {
    SaveOne(out, "stream", "Stream", {Stream(), kGlaze});
    SaveOne(out, "fluid_jar", "FluidJar", {Puck(), kGlaze});
    SaveOne(out, "chunk", "Piece", {Chunk(), kGlaze});
    SaveOne(out, "drop", "Piece", {Drop(), kGlaze});
    SaveOne(out, "flake", "Piece", {Flake(), kGlaze});
    SaveOne(out, "petal", "Piece", {Petal(), kMatte});
    SaveOne(out, "crumb", "Piece", {Crumb(), kMatte});
    SaveOne(out, "blob_shadow", "Shadow", BlobShadow());
});

}  // namespace
}  // namespace art::toy
