/*
 * Models three hairstyles in white, each with its tie as a second part. Hair is swept back over
 * the scalp to a gathering point, and a tail or plait follows a spine of points from there or
 * nearby. A fringe is laid over the brow, and Dressed then adds the cap and rests hair and tie on
 * the shoulders. Spines are given for one side, and paired tails are mirrored.
 */
#include "art/recipes/clients/wardrobe/hairdos.h"

#include "art/recipes/clients/locks.h"
#include "art/recipes/clients/skeleton.h"
#include "art/recipes/clients/wardrobe/tailoring.h"
#include "art/toolkit/mesh/ornaments.h"

namespace art::clients {
namespace {

using namespace toy;

// White leaves the whole colour to the dye. Multiples of it shade single strands.
const Vec3 kUndyed(1);
constexpr Cut kCombed{13, 0.07f, 0.9f, 0, 11, 6};

/// A hank that follows `spine`, as thick as `radii` say from its tie to its tip.
Mesh Tail(const Guide& spine, const std::vector<float>& radii, int locks, int steps) {
    constexpr int kGuides = 7, kPoints = 10;
    constexpr float kTwist = 70;
    Sheet sheet(kGuides);
    for (int j = 0; j < kPoints; ++j) {
        const float t = j / (kPoints - 1.0f);
        const Vec3 along = Normalize(Spline(spine, t + 0.02f) - Spline(spine, t - 0.02f));
        // This fails where the spine runs along kForward, as the cross product is then zero. Keep
        // spines clear of that direction.
        const Vec3 across = Normalize(Cross(along, kForward));
        for (int i = 0; i < kGuides; ++i) {
            // The seam is at the back, where the locks are taken to face away from the head.
            const Vec2 round = Direction(360.0f * i / (kGuides - 1) + kTwist * (t - 0.35f)) * Spline(radii, t);
            sheet[i].push_back(Spline(spine, t) + Cross(across, along) * round.x + across * round.y);
        }
    }
    // At 0.8 of the radius the core stays within the locks and darkens the gaps between them. It
    // closes to a point over the last fifth.
    const Mesh core = Tube(
        spine, [&](float t) { return 0.8f * Spline(radii, t) * SmoothStep(1, 0.8f, t); }, 12, 6);
    return CutLocks(sheet, {locks, 0.085f, 0.92f, 0.02f, steps, 6}, kUndyed).Add(Mesh(core).Paint(kUndyed * 0.5f));
}

Mesh Plait(const Guide& spine) {
    constexpr int kSteps = 44;
    constexpr float kCrossings = 2.6f;
    Mesh plait;
    for (int strand = 0; strand < 3; ++strand) {
        const auto size = [](float t) { return Lerp(1, 0.62f, t * t); };
        Guide path;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            // The strands are a third of a cycle apart, so they take turns at each place in the
            // plait.
            const float phase = (t * kCrossings + strand / 3.0f) * kTau;
            // Depth swings twice for each swing sideways, a figure of eight that carries a strand
            // over one neighbour and under the next. The offsets are along x and z, so the spine
            // should run roughly downwards.
            path.push_back(Spline(spine, t) + Vec3(0.17f * std::sin(phase), 0, 0.09f * std::sin(2 * phase)) * size(t));
        }
        Mesh tube = Tube(
            path, [&](float t) { return 0.135f * size(t); }, kSteps, 7);
        // Each strand keeps to its own strip of the texture: 0.12 to 0.28, 0.42 to 0.58 and 0.72
        // to 0.88. The cosine goes out and back round the tube, so its seam shows no jump.
        tube.MapUv(
            [&](const Vertex& v) { return Vec2(0.2f + 0.3f * strand + 0.08f * std::cos(v.uv.x * kTau), v.uv.y); });
        plait.Add(tube.Paint(kUndyed * (1.05f + 0.1f * strand)));
    }
    return plait;
}

/// Swept across the brow from a parting on the left.
Mesh SideFringe() {
    const Sheet sweep{
        {Scalp(-24, 46, 0.02f), Scalp(-6, 38, 0.15f), Scalp(24, 27, 0.15f), Scalp(52, 12, 0.12f),
         Scalp(70, -14, 0.07f)},
        {Scalp(-28, 56, 0.1f), Scalp(-4, 54, 0.25f), Scalp(32, 41, 0.26f), Scalp(60, 22, 0.22f), Scalp(76, -6, 0.1f)},
        {Scalp(-30, 70, 0.1f), Scalp(10, 70, 0.2f), Scalp(50, 54, 0.2f), Scalp(72, 30, 0.17f), Scalp(84, 4, 0.08f)}};
    return CutLocks(sweep, {5, 0.08f, 0.75f, 0.08f, 22, 8}, kUndyed);
}

Parts Dressed(Mesh hair, Part ties) {
    ties.mesh = RestingOnShoulders(ties.mesh);
    // The cap joins before the hair is fitted to the shoulders, so that both are treated as one
    // mesh.
    return {{RestingOnShoulders(hair.Add(Cap(kUndyed))), {Shader::Hair, 1}}, ties};
}

}  // namespace

Parts Ponytail() {
    const Vec3 knot = Scalp(120, 68, 0.05f);
    const Guide spine{knot,
                      {0.62f, 1.85f, 0.35f},
                      {1.22f, 1.72f, 0.35f},
                      {1.56f, 0.9f, 0.3f},
                      {1.46f, -0.05f, 0.25f},
                      {1.56f, -0.9f, 0.1f},
                      {1.36f, -1.7f, -0.1f}};
    const Mesh hair = SweptBack(kUndyed, Hairline(), Scalp(180, 80, 0.05f), kCombed)
                          .Add(Tail(spine, {0.13f, 0.22f, 0.32f, 0.35f, 0.29f, 0.17f, 0.01f}, 9, 28))
                          .Add(SideFringe().Move(Scaled({-1, 1, 1})));
    // The beads reach in to 0.22 - 0.12 = 0.10, inside the tail's radius at that point, so no gap
    // shows round it.
    const Mesh scrunchie = Circled(Ball({0.22f, 0, 0}, {0.12f, 0.13f, 0.1f}, 7), 9);
    return Dressed(hair, Trim(scrunchie.Moved(At(Spline(spine, 0.075f)) * TurnZ(-24)), kCherry));
}

Parts Braids() {
    const Guide spine{{0.86f, -0.1f, 0.3f},
                      {0.98f, -0.8f, 0.12f},
                      {0.9f, -1.45f, -0.25f},
                      {0.8f, -2.1f, -0.62f},
                      {0.74f, -2.7f, -0.8f}};
    const Path parting{{0, 40}, {0, 62}, {0, 90}, {180, 50}, {180, 0}};
    // Tuft and bow both hang on the plait's last point and follow if the spine is changed.
    const Vec3 tie = spine.back();
    const Mesh tuft =
        Tail({tie, tie + Vec3(0, -0.3f, -0.03f), tie + Vec3(0.05f, -0.65f, 0)}, {0.06f, 0.13f, 0.05f}, 5, 7);
    // The fringe is enlarged by 2.5% about the skull to lie over the combed hair.
    const Mesh hair = SweptBack(kUndyed, parting, Scalp(112, -18, 0.05f), kCombed)
                          .Add(BothSides(Plait(spine).Add(tuft)))
                          .Add(SideFringe().Move(About(kSkullCenter, Scaled(1.025f))));
    return Dressed(hair, Trim(BothSides(Bow(0.27f).Move(At(tie + Vec3(0, 0, -0.16f)) * TurnZ(8))), kSky));
}

Parts TwinTails() {
    const Vec3 knot = Scalp(98, 44, 0.05f);
    const Guide spine{knot,
                      {1.22f, 1.3f, 0.2f},
                      {1.56f, 0.78f, 0.2f},
                      {1.5f, -0.05f, 0.2f},
                      {1.42f, -0.75f, 0.15f},
                      {1.62f, -1.4f, 0.05f}};
    const Mesh hair =
        SweptBack(kUndyed, Joined({{{0, 90}, {0, 62}}, Hairline()}), knot, kCombed)
            .Add(BothSides(Tail(spine, {0.12f, 0.2f, 0.3f, 0.28f, 0.17f, 0.01f}, 7, 20)))
            .Add(Fringe(kUndyed, {8, 0.055f, 0.8f, 0.03f, 18, 8}).Move(About(kSkullCenter, Scaled(0.97f))));
    // The star's place is set by hand, not taken from `knot`, so move the two together.
    return Dressed(hair, Trim(BothSides(PuffyStar(0.27f).Move(At({0.98f, 1.16f, -0.2f}) * TurnZ(-20))), kLemon));
}

}  // namespace art::clients
