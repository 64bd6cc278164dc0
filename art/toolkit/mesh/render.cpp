/*
 * Draws a model in software, with several samples per pixel and a depth test. Nodes are split into
 * opaque ones, decals and glass, drawn in that order: the opaque pass fills the depths that the
 * later passes test against, and those only change colours. Scan carries triangles from model
 * space through clipping to samples, and each pass hands it a visitor that says what to do with a
 * hit. RenderIcon chooses a camera by repeated framing and then goes through the same path as
 * RenderModel.
 */
#include "art/toolkit/mesh/render.h"

#include <array>

#include "art/toolkit/mesh/raster.h"

namespace art {
namespace {

// Keeps the divisions by depth away from zero and from points behind the eye.
constexpr float kNear = 0.1f;
constexpr float kIconFieldOfView = 18;
constexpr int kFramingRounds = 4;

/// The eye's own space: x and y over z are -1..1 from the bottom to the top of the picture.
Mat4 ViewMatrix(const Shot& shot) {
    // At 90 degrees the zoom is 1, at 18 degrees about 6.3. Only x and y are scaled, so z stays
    // the true depth in model units.
    const float zoom = 1 / std::tan(Radians(shot.fieldOfView) / 2);
    const Mat4 pose = Compose(shot.eye, LookRotation(shot.target - shot.eye));
    return Scaled({zoom, zoom, 1}) * Inverse(pose);
}

/// A point of one of a node's triangles.
struct Hit {
    const Node* node = nullptr;
    // Points into the node's own index list, so the model must not change while hits are in use.
    const std::uint32_t* triangle = nullptr;
    Vec3 weights;
    float depth = 1e9f;

    // Bones and skin weights are left at their defaults. The normal is renormalized because a
    // blend of unit vectors is shorter than one.
    Vertex Blended() const {
        const auto blend = [&](auto Vertex::*field) {
            const std::vector<Vertex>& vertices = node->mesh.vertices;
            return vertices[triangle[0]].*field * weights.x + vertices[triangle[1]].*field * weights.y +
                   vertices[triangle[2]].*field * weights.z;
        };
        return {blend(&Vertex::position), Normalize(blend(&Vertex::normal)),
                blend(&Vertex::color),    blend(&Vertex::tangent),
                blend(&Vertex::uv),       blend(&Vertex::light)};
    }
};

struct Corner {
    Vec3 seen;     ///< In the eye's space.
    Vec3 weights;  ///< Of the corners that the triangle had before it was cut.
};

/// What is left of a triangle beyond the near plane: no corners, three or four.
std::vector<Corner> CutAtNearPlane(const std::array<Corner, 3>& triangle) {
    std::vector<Corner> kept;
    for (int i = 0; i < 3; ++i) {
        const Corner& from = triangle[i];
        const Corner& to = triangle[(i + 1) % 3];
        if (from.seen.z >= kNear) kept.push_back(from);
        if ((from.seen.z >= kNear) == (to.seen.z >= kNear)) continue;
        // Reached only when the ends lie on different sides, so their depths differ. From 0.3 to
        // -0.1 the cut is halfway. One corner behind the plane leaves four corners, two leave
        // three, in their original winding order.
        const float t = InverseLerp(from.seen.z, to.seen.z, kNear);
        kept.push_back({Lerp(from.seen, to.seen, t), Lerp(from.weights, to.weights, t)});
    }
    return kept;
}

class Renderer {
public:
    // Keeps a reference to the shot, which must outlive the renderer. Members initialize in the
    // order of their declaration, so the size must stay before the depths, and the depths before
    // the colours that take their length.
    explicit Renderer(const Shot& shot)
        : shot(shot),
          size(shot.width * shot.samples, shot.height * shot.samples),
          view(ViewMatrix(shot)),
          nearest(size.x * size.y),
          colors(nearest.size(), Vec4(Vec3(shot.background), 1) * shot.background.w) {}

    void DrawOpaque(const std::vector<const Node*>& nodes) {
        // Finding the nearest hits first means that each sample is shaded once, however many
        // surfaces overlap there.
        for (const Node* node : nodes) Scan(*node, [&](int sample, const Hit& hit) { nearest[sample] = hit; });
#pragma omp parallel for schedule(dynamic, 4096)
        for (std::size_t i = 0; i < nearest.size(); ++i) {
            // Each round writes only its own sample. A surface callback in the shot may run on
            // several threads at once here.
            if (nearest[i].node) colors[i] = ColorOf(nearest[i]);
        }
    }

    void DrawDecal(const Node& node) {
        // Multiplying makes the order of decals irrelevant, and since no depth is stored they do
        // not hide one another.
        Scan(node, [&](int sample, const Hit& hit) { colors[sample] *= ColorOf(hit); });
    }

    void DrawGlass(const Node& node) {
        Scan(node, [&](int sample, const Hit& hit) {
            const Vec4 glass = ColorOf(hit);
            // Takes the glass colour as already multiplied by its opacity: at 0.25, three quarters
            // of what lies behind still show. Glass nodes are layered in the model's order, not by
            // distance.
            colors[sample] = glass + colors[sample] * (1 - glass.w);
        });
    }

    Image Resolve() const {
        Image image(shot.width, shot.height);
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) image.At(x, y) = MeanOfPixel(x, y);
        }
        return image;
    }

private:
    Vec4 MeanOfPixel(int x, int y) const {
        const int count = shot.samples * shot.samples;
        Vec4 sum;
        for (int i = 0; i < count; ++i) {
            sum += colors[(y * shot.samples + i / shot.samples) * size.x + x * shot.samples + i % shot.samples];
        }
        // Dividing by the summed opacity keeps empty samples from darkening an edge: one opaque
        // red sample among three empty ones gives pure red at opacity 0.25. A pixel with no
        // opacity is returned as zeros.
        return sum.w > 0 ? Vec4(Vec3(sum) / sum.w, sum.w / count) : Vec4();
    }

    Vec4 ColorOf(const Hit& hit) const {
        Fragment fragment = MakeFragment(hit.Blended(), hit.node->material);
        // Runs before shading, so what the callback changes in the fragment, its position
        // included, reaches the light.
        if (shot.surface) shot.surface(*hit.node, fragment);
        return Shade(fragment, hit.node->material, Normalize(shot.eye - fragment.at.position), shot.sun);
    }

    Vec2 OnScreen(const Vec3& seen) const {
        // Both axes scale by the height, so the field of view is vertical and a wider picture
        // shows more at the sides. With 100 rows, -1 maps to -0.5 and 1 to 99.5, the outer borders
        // of pixels centred on whole numbers.
        return (Vec2(seen) / seen.z * float(size.y) + Vec2(size - 1)) * 0.5f;
    }

    /// Visits the samples where the node's front faces are nearer than anything opaque.
    template <class Visit>
    void Scan(const Node& node, Visit visit) const {
        std::vector<Vec3> seen;
        for (const Vertex& vertex : node.mesh.vertices) seen.push_back(TransformPoint(view, vertex.position));
        for (std::size_t i = 0; i < node.mesh.indices.size(); i += 3) {
            const std::uint32_t* triangle = &node.mesh.indices[i];
            const Vec3 &a = seen[triangle[0]], &b = seen[triangle[1]], &c = seen[triangle[2]];
            // The eye is at the origin here, so a face whose outward normal does not point back
            // towards it is skipped, as are those seen edge-on.
            if (Dot(Cross(b - a, c - a), a) >= 0) continue;
            const std::vector<Corner> kept = CutAtNearPlane({{{a, {1, 0, 0}}, {b, {0, 1, 0}}, {c, {0, 0, 1}}}});
            // Fans out from the first corner: four corners give two triangles, and an empty result
            // gives none.
            for (std::size_t last = 2; last < kept.size(); ++last) {
                ScanTriangle(kept[0], kept[last - 1], kept[last], {&node, triangle}, visit);
            }
        }
    }

    template <class Visit>
    void ScanTriangle(const Corner& a, const Corner& b, const Corner& c, Hit hit, Visit& visit) const {
        const Vec3 nearness = 1.0f / Vec3(a.seen.z, b.seen.z, c.seen.z);
        Rasterize(OnScreen(a.seen), OnScreen(b.seen), OnScreen(c.seen), size, [&](int sample, const Vec3& flat) {
            // The reciprocal of depth is what runs evenly across the screen. Halfway between
            // corners at depths 1 and 3 the depth is 1.5, and their weights are 0.75 and 0.25.
            hit.depth = 1 / Dot(flat, nearness);
            // Equal depths lose, so the surface drawn first stays, and a decal has to lie slightly
            // in front of what it darkens.
            if (hit.depth >= nearest[sample].depth) return;
            // The matrix turns weights of the clipped corners back into weights of the original
            // triangle.
            hit.weights = Mat3(a.weights, b.weights, c.weights) * (flat * nearness * hit.depth);
            visit(sample, hit);
        });
    }

    const Shot& shot;
    IVec2 size;  ///< In samples.
    Mat4 view;
    std::vector<Hit> nearest;
    std::vector<Vec4> colors;  ///< sRGB with the opacity multiplied in.
};

/// Aims and zooms until the model fills the picture. Perspective shifts its outline, so this takes a few rounds.
void FrameModel(Shot& shot, const Model& model, float margin) {
    for (int round = 0; round < kFramingRounds; ++round) {
        const Mat4 view = ViewMatrix(shot);
        Bounds outline;
        for (const Node& node : model.nodes) {
            for (const Vertex& vertex : node.mesh.vertices) {
                const Vec3 seen = TransformPoint(view, vertex.position);
                // Needs vertices in front of the eye. The divided z is 1, so the centre times the
                // distance below is a point at that depth in the eye's space.
                outline.Include(seen / seen.z);
            }
        }
        shot.target = TransformPoint(Inverse(view), outline.Center() * Distance(shot.eye, shot.target));
        // The picture is 2 across and loses the margin on both sides. With a margin of 0.1 the
        // room is 1.6, so an outline of 0.8 fills half of it and the tangent is halved. The margin
        // must stay below 0.5.
        const float filled = std::max(outline.Size().x, outline.Size().y) / (2 - 4 * margin);
        shot.fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(shot.fieldOfView) / 2) * filled));
    }
}

}  // namespace

Image RenderModel(const Model& model, const Shot& shot) {
    std::vector<const Node*> opaque, decals, glass;
    for (const Node& node : model.nodes) {
        if (node.IsCollider()) continue;
        const Shader shader = node.material.shader;
        (shader == Shader::Shadow ? decals : shader == Shader::Glass ? glass : opaque).push_back(&node);
    }
    Renderer renderer(shot);
    renderer.DrawOpaque(opaque);
    for (const Node* node : decals) renderer.DrawDecal(*node);
    for (const Node* node : glass) renderer.DrawGlass(*node);
    return renderer.Resolve();
}

Image RenderIcon(const Model& model, const IconShot& icon) {
    Model shown = model;
    // FrameModel looks at all nodes, so those that are not to be shown must go before it runs.
    std::erase_if(shown.nodes,
                  [](const Node& node) { return node.IsCollider() || node.material.shader == Shader::Shadow; });
    const Bounds extent = shown.Extent();
    // Far enough for the diagonal to span roughly the starting angle: about 3.2 units for a
    // diagonal of 1. Framing later turns and zooms but leaves the eye here, so this distance sets
    // the perspective.
    const float distance = Length(extent.Size()) / Radians(kIconFieldOfView);
    const Vec3 ahead = FromEuler({icon.pitch, icon.yaw, 0}) * kForward;
    Shot shot{.eye = extent.Center() - ahead * distance,
              .target = extent.Center(),
              .fieldOfView = kIconFieldOfView,
              .width = icon.size,
              .height = icon.size,
              .sun = icon.sun,
              .surface = icon.surface};
    FrameModel(shot, shown, icon.margin);
    return RenderModel(shown, shot);
}

}  // namespace art
