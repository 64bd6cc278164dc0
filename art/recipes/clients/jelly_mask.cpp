// The jelly mask, flat and as it is worn. Both have the same vertices in the same order, so that whatever sticks to
// a vertex of one can pass to the other. See docs/peel_mask.md.

#include <fmt/format.h>

#include "art/baker/recipe.h"
#include "art/recipes/clients/head.h"
#include "art/recipes/clients/pimples.h"
#include "art/toolkit/mesh/gltf.h"
#include "art/toolkit/mesh/shapes.h"
#include "art/toolkit/mesh/solids.h"
#include "art/toolkit/props/mask_outline.h"

namespace art::clients {
namespace {

constexpr float kCell = 0.041f;
constexpr float kBevel = 0.085f;
constexpr float kGapToSkin = 0.008f;
constexpr float kHoverDepth = -1.25f;  ///< Where the flat mask is held in front of the face before it wraps.
/// Close enough that a sprinkle on the mould, which holds the mask 3.6 times as large, finds one within 0.32.
constexpr float kAnchorSpacing = 0.09f;
constexpr int kMapSize = 256;

// The lattice of bones, row by row from the top left.
constexpr int kColumns = 9;
constexpr int kRows = 25;

/// The maps cover a square of 2 units.
const Vec2 kMapCorner(-1, -1.2f);

Vec2 Outwards(Vec2 p) {
    constexpr float kStep = 0.004f;
    const auto rise = [&](Vec2 way) { return jelly::Distance(p + way) - jelly::Distance(p - way); };
    return Vec2(rise({kStep, 0}), rise({0, kStep})) / (2 * kStep);
}

Vec2 OntoEdge(Vec2 p) {
    for (int i = 0; i < 4; ++i) p -= Normalize(Outwards(p)) * jelly::Distance(p);
    return p;
}

/// `side` is -1 for the front and 1 for the side that lies on the skin. Red marks the rim, green that inner side.
Vertex JellyVertex(Vec2 p, float side) {
    const float rim = Clamp01(1 + jelly::Distance(p) / kBevel);
    const Vec2 swell = Vec2(Noise(p * 3.1f + 7.0f), Noise(p * 3.1f + 31.0f)) - 0.5f;
    const float height = jelly::kHalfThickness * std::sqrt(1 - std::pow(rim, 4.0f));
    return {.position = {p, side * height},
            .normal = Normalize(Vec3(Outwards(p) * (1.5f * rim * rim) + 0.22f * swell, side)),
            .color = {rim, side > 0, 0},
            .uv = (p - kMapCorner) / 2.0f};
}

/// A grid whose outermost points are drawn onto the outline. It runs from the chin up, so that the peeled part is
/// blended over the rest.
Mesh FlatMask() {
    const int columns = 2 * static_cast<int>(jelly::kHalfWidth / kCell + 2);
    const int rows = static_cast<int>((jelly::kTop - jelly::kBottom) / kCell) + 3;
    const auto pointOf = [&](IVec2 at) { return Vec2(at.x - columns / 2, at.y - 1) * kCell + Vec2(0, jelly::kBottom); };
    const auto isInside = [&](IVec2 at) { return jelly::Distance(pointOf(at)) < -0.25f * kCell; };

    Mesh mesh;
    std::map<std::pair<int, int>, std::uint32_t> fronts;
    const auto frontOf = [&](IVec2 at) {
        const auto [known, isNew] = fronts.try_emplace({at.x, at.y}, mesh.vertices.size());
        if (isNew) {
            const Vec2 p = isInside(at) ? pointOf(at) : OntoEdge(pointOf(at));
            mesh.vertices.insert(mesh.vertices.end(), {JellyVertex(p, -1), JellyVertex(p, 1)});
        }
        return known->second;
    };
    const auto add = [&](IVec2 a, IVec2 b, IVec2 c) {
        if (!isInside(a) && !isInside(b) && !isInside(c)) return;
        const std::uint32_t i = frontOf(a), j = frontOf(b), k = frontOf(c);
        mesh.indices.insert(mesh.indices.end(), {i, j, k, i + 1, k + 1, j + 1});
    };
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            add({x, y}, {x + 1, y + 1}, {x + 1, y});
            add({x, y}, {x, y + 1}, {x + 1, y + 1});
        }
    }
    return mesh;
}

Mesh Wrapped(Mesh mask) {
    for (Vertex& vertex : mask.vertices) {
        const Vec3 skin = OnFace(Vec2(vertex.position));
        const Vec3 out = Normalize(Gradient(HeadSolid, skin, 0.04f));
        vertex.position = skin + out * (kGapToSkin + jelly::kHalfThickness - vertex.position.z);
        vertex.normal = FromToRotation(-kForward, out) * vertex.normal;
    }
    return mask;
}

Vec2 LatticeCell() {
    return Vec2(2 * jelly::kHalfWidth / (kColumns - 1), (jelly::kBottom - jelly::kTop) / (kRows - 1));
}
const Vec2 kLatticeCorner(-jelly::kHalfWidth, jelly::kTop);

Mesh BoundToLattice(Mesh mask) {
    for (Vertex& vertex : mask.vertices) {
        const Vec2 at = glm::clamp((Vec2(vertex.position) - kLatticeCorner) / LatticeCell(), Vec2(0),
                                   Vec2(kColumns, kRows) - 1.001f);
        const Vec2 share = glm::fract(at);
        const int first = static_cast<int>(at.y) * kColumns + static_cast<int>(at.x);
        vertex.bones = glm::u8vec4(first, first + 1, first + kColumns, first + kColumns + 1);
        vertex.weights = {(1 - share.x) * (1 - share.y), share.x * (1 - share.y), (1 - share.x) * share.y,
                          share.x * share.y};
    }
    return mask;
}

/// `dome` is 0 for a flat lattice, and 1 for one that follows the face without its features.
Model Rigged(const Mesh& mask, float dome) {
    Model model;
    model.Add(Node{.name = "Bones"});
    for (int i = 0; i < kColumns * kRows; ++i) {
        const Vec2 p = kLatticeCorner + Vec2(i % kColumns, i / kColumns) * LatticeCell();
        const float depth = -0.95f + 0.66f * Square(p.x) + 0.28f * Square(p.y + 0.15f);
        model.bones.push_back(model.Add(Node{fmt::format("Bone{}", i), "Bones", {p, dome * depth}}).name);
    }
    model.Add(Node{.name = "Jelly", .mesh = mask});
    return model;
}

/// Of the front; the one behind it comes next.
int NearestVertex(const Mesh& flat, Vec2 point) {
    const auto away = [&](const Vertex& vertex) { return Distance(Vec2(vertex.position), point); };
    return std::ranges::min_element(flat.vertices, {}, away) - flat.vertices.begin();
}

/// A template of the points to which sprinkles stick, in no order, as a sprinkle takes the first within its reach.
std::string Anchors(const Mesh& flat) {
    std::map<float, int> shuffled;
    const int reach = static_cast<int>(jelly::kHalfWidth / kAnchorSpacing) + 1;
    for (int row = 0; row * kAnchorSpacing < jelly::kTop - jelly::kBottom; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            const Vec2 p = Vec2(column + 0.5f * (row % 2), row + 0.4f) * kAnchorSpacing + Vec2(0, jelly::kBottom);
            if (jelly::Distance(p) < -0.06f) shuffled[Hash(column, row)] = NearestVertex(flat, p);
        }
    }
    std::vector<std::string> names, children;
    for (const auto& [order, vertex] : shuffled) {
        const Vec3& at = flat.vertices[vertex].position;
        names.push_back(fmt::format(R"("Anchor{}")", names.size()));
        children.push_back(
            fmt::format(R"({}:{{"position":[{},{},{}],"components":{{"SprinkleAttach":{{"vertexID":{}}}}}}})",
                        names.back(), at.x, at.y, at.z, vertex));
    }
    return fmt::format(R"({{"components":{{"FollowTargets":{{"followTargets":[{}]}}}},"children":{{{}}}}})",
                       fmt::join(names, ","), fmt::join(children, ","));
}

Mesh Tuft(const Vec3& root, float lean) {
    Mesh hairs;
    for (int i = -1; i <= 1; ++i) {
        const Vec3 start = root + Vec3(0.02f * i, -0.03f + 0.008f * i * i, -0.004f);
        const Vec3 bend = start + Vec3(Direction(90 - lean - 14 * i) * 0.04f, -0.006f);
        const Vec3 tip = bend + Vec3(Direction(90 - 1.7f * lean - 26 * i) * 0.042f, 0);
        hairs.Add(Tube(
            {start, bend, tip}, [](float t) { return 0.0065f * (1 - t * t) + 0.001f; }, 5, 4));
    }
    return hairs.Paint(Linear(0x48281E));
}

/// The stray hairs between the brows, which come away with the mask, and the template that sticks them to it.
void SaveStrayBrows(const Output& out, const Mesh& flat, const Mesh& worn) {
    Model model;
    std::vector<std::string> names, followers;
    for (const Vec2& point : {Vec2(-0.14f, 0.3f), Vec2(-0.045f, 0.27f), Vec2(0.05f, 0.285f), Vec2(0.14f, 0.3f)}) {
        const int vertex = NearestVertex(flat, point) + 1;
        const Vec3& root = worn.vertices[vertex].position;
        const std::string name = fmt::format("Tuft{}", names.size());
        model.Add(name, {{Tuft(root, 220 * point.x), {Shader::Toy, 0.1f}}}, root);
        names.push_back('"' + name + '"');
        followers.push_back(fmt::format(R"({{"vertex":{}}})", vertex));
    }
    SaveModel(out, "peel/tufts", model);
    out.Write("peel/stray_brows.json",
              fmt::format(R"({{"extends":"{}","components":{{"AttachToObjectVertex":)"
                          R"({{"followTransforms":[{}],"followObjects":[{}]}}}}}})",
                          out.ResourceName("peel/tufts"), fmt::join(names, ","), fmt::join(followers, ",")));
}

/// How far `uv` is from the nearest of `count` scattered specks, in that speck's radii, and which way.
Vec2 FromSpeck(Vec2 uv, int count, int seed, float radius, float length) {
    Vec2 nearest(100);
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = uv - Vec2(Hash(i, seed), Hash(i, seed + 1));
        const Vec2 turned = length > 1 ? Rotate(offset, 360 * Hash(i, seed + 2)) / Vec2(1, length) : offset;
        const Vec2 scaled = turned / (radius * Lerp(0.55f, 1, Square(Hash(i, seed + 3))));
        if (LengthSquared(scaled) < LengthSquared(nearest)) nearest = scaled;
    }
    return nearest;
}

/// Red: the gleam of air bubbles. Green: their shade. Blue: what the mask draws out of the skin.
void PaintInclusions(Vec2 uv, Vec4& pixel) {
    const Vec2 bubble = FromSpeck(uv, 90, 5, 0.016f, 1);
    const float ring = Bell(Length(bubble) - 0.9f, 0.25f);
    const float gleam = Bell(bubble, {-0.35f, 0.35f}, Vec2(0.3f)) + 0.5f * ring * Clamp01(bubble.x - bubble.y);
    const float drawnOut = Pimples(uv * 2.0f + kMapCorner).z;
    pixel = {Clamp01(gleam), ring * Clamp01(0.6f + bubble.y - bubble.x), drawnOut, 1};
}

void PaintSeeds(Vec2 uv, Vec4& pixel) {
    const float seed = SmoothStep(1.2f, 0.7f, Length(FromSpeck(uv, 150, 11, 0.0075f, 1.8f)));
    pixel = {Lerp(Vec3(1), Srgb(0x6A4838), seed), 1};
}

const Recipe kJellyMask("jelly_mask", [](const Output& out) {
    const Mesh flat = BoundToLattice(FlatMask());
    const Mesh worn = BoundToLattice(Wrapped(flat));
    Model loose = Rigged(flat, 0);
    loose.Find("Jelly").blendShapes.push_back({"Wrap", worn.Moved(At({0, 0, -kHoverDepth}))});
    SaveModel(out, "peel/mask_flat", loose);
    SaveModel(out, "peel/mask_worn", Rigged(worn, 1));

    out.Write("peel/anchors.json", Anchors(flat));
    SaveStrayBrows(out, flat, worn);
    SavePicture(out, "peel/inclusions", Image(kMapSize, kMapSize).Paint(PaintInclusions));
    SavePicture(out, "peel/seeds", Image(kMapSize, kMapSize).Paint(PaintSeeds));
});

}  // namespace
}  // namespace art::clients
