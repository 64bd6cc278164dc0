/*
 * Checks the mesh toolkit by measurable results: the volume of shapes, errors for bad recipes,
 * brightness in a baked shadow and pixels of a rendered icon. Expected values come from geometry,
 * so a change in tessellation passes as long as the shape stays close to the ideal one.
 */
#include <gtest/gtest.h>

#include "art/toolkit/mesh/ornaments.h"
#include "art/toolkit/mesh/render.h"
#include "art/toolkit/mesh/sculpt.h"

namespace art {
namespace {

/// Positive when the triangles face outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // The signed volume of the tetrahedron between the origin and this triangle. Over a closed
        // mesh the parts outside cancel, and triangles turned inwards make the sum negative.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

/// The cosine of the widest angle between a normal and that of the triangles around it.
float NormalAgreement(const Mesh& mesh) {
    // Works on a copy, because the mesh's own normals are needed for the comparison.
    const Mesh measured = Mesh(mesh).SmoothNormals();
    float worst = 1;
    for (const std::uint32_t i : mesh.indices)
        worst = std::min(worst, Dot(mesh.vertices[i].normal, measured.vertices[i].normal));
    return worst;
}

TEST(MeshToolkit, ClosedShapesFaceOutwardsAndHoldTheirVolume) {
    constexpr float kBallVolume = 4 * kPi / 3;
    const Mesh ball = Ball({}, Vec3(1), 48);
    // The tube's path is 6 long, and this radius at each point of it makes a ball of radius 3,
    // hence 27 unit balls.
    const auto round = [](float t) { return 6 * std::sqrt(t * (1 - t)); };
    // The mirrored ball has a negative scale, so its triangles must be turned over to keep the
    // volume positive. Shearing changes the shape but not the volume. The ring is 2π² · 2 · 0.5² =
    // π².
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } cases[] = {
        {"ball", ball, kBallVolume},
        {"mirrored", ball.Moved(At({3, 0, 0}) * Scaled({-2, 1, 1})), 2 * kBallVolume},
        {"sheared", Mesh(ball).Warp([](Vec3 p) { return p + kRight * (1.5f * p.y); }), kBallVolume},
        {"drum", Drum(1, 1, 3, 0.05f, 48), 2 * kPi},
        {"ring", Ring(2, 0.5f, 48, 32), kPi * kPi},
        {"slab", Slab({2, 0.5f, 1}, 0.1f, 0.05f), 8},
        {"tube", Tube({{0, 0, 0}, {1, 2, 2}, {2, 4, 4}}, round, 32, 32), 27 * kBallVolume},
        {"mould", toy::Mould(toy::RoundOutline, {{0, -1}, {1, 0}, {0, 1}}, 48, 0), 2 * kPi / 3},
        {"sculpted", Sculpt([](Vec3 p) { return Length(p) - 1; }, Vec3(-1.2f), Vec3(1.2f), 0.08f, 2000), kBallVolume},
    };
    for (const auto& [name, mesh, volume] : cases) {
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f) << name;
        EXPECT_GT(NormalAgreement(mesh), 0.75f) << name;
    }
}

TEST(MeshToolkit, MistakesInARecipeAreRefused) {
    Model model;
    model.Add("Lid", {});
    EXPECT_THROW(model.Add("Lid", {}), std::runtime_error);
    // No node is called "Lip", so the parent can't be found.
    EXPECT_THROW(model.Add("Knob", {}, {}, "Lip"), std::runtime_error);
    // The surface lies 5 from the origin, while the box's corners are only about 1.7 away, so
    // there is nothing to mesh.
    EXPECT_THROW(Sculpt([](Vec3 p) { return Length(p) - 5; }, Vec3(-1), Vec3(1), 0.5f, 10), std::runtime_error);
}

TEST(MeshToolkit, AShadowFallsAwayFromTheSunAndGlassCastsNone) {
    const Decal floor{{}, {4, 0, 0}, {0, 0, 4}, 4};
    const Lighting lighting{.sun = Normalize(Vec3(-1, 1, 0)), .detail = 32};
    const auto seen = [&](Shader shader, float x) {
        const Part shadow = BakeShadow({{Ball({0, 1.5f, 0}, Vec3(1)), {shader}}}, floor, lighting);
        // The floor is 8 wide, so x = 1.5 is read at 0.6875. In the result x tells how much sky is
        // seen and y how much sun.
        return Vec2(shadow.material.textures.at(kMainTexture)->Sample({0.5f + x / 8, 0.5f}));
    };
    // The sun stands at 45 degrees on the negative side, so a ball 1.5 up throws its shadow's
    // middle to x = 1.5.
    EXPECT_LT(seen(Shader::Toy, 1.5f).y, 0.2f);
    EXPECT_GT(seen(Shader::Toy, -1.5f).y, 0.95f);
    EXPECT_NEAR(seen(Shader::Toy, 0).x, 1 - 1 / Square(1.5f), 0.08f) << "a ball hides (radius / distance)² of the sky";
    EXPECT_EQ(seen(Shader::Glass, 1.5f), Vec2(1));
}

TEST(MeshToolkit, AnIconShowsTheFrontOfTheModelAndFillsItsSquare) {
    const auto ball = [](const Vec3& center, const Vec3& color) {
        return Part{Ball(center, Vec3(1)).Paint(color), {Shader::Unlit}};
    };
    Model model;
    model.Add("Balls", {ball({7, 1, 0}, {1, 0, 0}), ball({11, 5, 0}, {0, 1, 0}), ball({11, 5, 1}, {0, 0, 1})});
    // Were this counted in the framing, the balls would shrink to specks and the pixels below
    // would miss them.
    model.Add("HugeCollider", {{Ball({}, Vec3(50))}});
    const Image icon = RenderIcon(model, {.size = 30, .pitch = 0, .margin = 0});

    // The balls span 6 units over 30 pixels, so pixel (5, 5) is the red ball's middle. At (25, 25)
    // green hides blue, which lies farther back at z = 1.
    EXPECT_EQ(icon.At(5, 5), Vec4(1, 0, 0, 1));
    EXPECT_EQ(icon.At(25, 25), Vec4(0, 1, 0, 1));
    EXPECT_EQ(icon.At(5, 25).a, 0);
    EXPECT_GT(icon.At(0, 5).a, 0);
    EXPECT_GT(icon.At(29, 25).a, 0);
}

}  // namespace
}  // namespace art
