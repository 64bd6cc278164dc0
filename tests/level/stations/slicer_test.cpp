/*
 * Cuts meshes and whole objects with planes and judges the pieces by measurement. The mesh tests
 * build a SlicesMetadata directly and read its positive and negative sides, with Volume and
 * IsClosed as yardsticks, while the object tests go through Slicer and look at the components on
 * the pieces. Planes are given in the mesh's own space, and the positive side comes first wherever
 * both pieces are returned together.
 */
#include "level/stations/slicer/slicer.h"

#include <map>

#include "engine/assets/describe.h"
#include "engine/base/random.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "level/stations/slicer/sliceable.h"
#include "level/stations/slicer/slices_metadata.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

namespace {

/// From -2 to 2, so that a share of an edge is not a distance. u runs with x.
std::shared_ptr<Mesh> Cube() {
    // Bits 0, 1 and 2 of i pick the sign of x, y and z, so corner 5 is (2, -2, 2). The sides share
    // their corners, and a corner's normal is its own position, about 3.46 long instead of 1.
    Geometry cube;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = cube.positions.emplace_back(i & 1 ? 2 : -2, i & 2 ? 2 : -2, i & 4 ? 2 : -2);
        cube.normals.push_back(corner);
        cube.uvs.emplace_back(i & 1, 1);
    }
    // Two triangles to a side, wound so that each adds 32 to the sum in Volume: 12 * 32 / 6 = 64,
    // which is 4 cubed. A triangle turned the other way would subtract instead.
    cube.indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                    2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    return std::make_shared<Mesh>(cube);
}

double Volume(const Mesh& mesh, const Vec3& origin);

double Volume(const Mesh& mesh) {
    return Volume(mesh, {});
}

// Adds up the signed tetrahedra between origin and each triangle. For a closed mesh the parts
// outside cancel, so origin makes no difference; for an open one it does, which IsClosed uses. The
// sum is kept in double because IsClosed compares two results measured far apart.
double Volume(const Mesh& mesh, const Vec3& origin) {
    const Geometry& g = mesh.GetGeometry();
    double sum = 0;
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
        std::array<std::array<double, 3>, 3> c;
        for (int k = 0; k < 3; ++k) {
            for (int axis = 0; axis < 3; ++axis)
                c[k][axis] = double(g.positions[g.indices[i + k]][axis]) - double(origin[axis]);
        }
        sum += c[0][0] * (c[1][1] * c[2][2] - c[1][2] * c[2][1]) - c[0][1] * (c[1][0] * c[2][2] - c[1][2] * c[2][0]) +
               c[0][2] * (c[1][0] * c[2][1] - c[1][1] * c[2][0]);
    }
    return sum / 6;
}

/// Whatever is open would let the volume depend on where it is measured from. A cut point is worked out afresh for
/// each triangle along its edge, so the two need not meet to the last bit, and a cap's middle may lie on its rim.
bool IsClosed(const Mesh& mesh) {
    const double size = Length(mesh.LocalBounds().Size());
    // The offset grows with the mesh and leans along all three axes, so a hole facing any one of
    // them shows. Half the cube cut at x = 0 without a cap has size 6 and a hole of area 16, so
    // the volumes differ by 18 * 16 / 3 = 96, against a tolerance of about 0.002.
    const Vec3 away = Vec3(3, -5, 7) * static_cast<float>(size);
    // The tolerance scales with the cube of the size, as volume does. The small constant lets a
    // mesh of no size pass, since 0 < 0 would be false.
    return std::abs(Volume(mesh, away) - Volume(mesh, {})) < 1e-5 * size * size * size + 1e-9;
}

// The flags stand for solid, reversed inside, shared vertices and smoothing, in that order. The
// callback does nothing, but its presence matters: with none, normals are worked out from the
// triangles.
SlicesMetadata SolidCut(const Plane& plane, const Mesh& mesh) {
    return {plane, mesh, true, false, false, false, [](bool) {}};
}

class SlicerTest : public WorldTest {
protected:
    static Object& SliceableCube() {
        Object& cube = Object::Create("Cube");
        cube.AddComponent<MeshRenderer>()->SetMesh(Cube());
        cube.AddComponent<Sliceable>()->UseGravity = true;
        return cube;
    }
};

TEST_F(SlicerTest, RandomCutsAndRecutsGiveClosedMeshesWhoseVolumesAddUp) {
    const auto any = [] { return random::Range(-1, 1); };
    for (const auto& whole : {Cube(), Mesh::Import("blending/lemon#Fruit"), Mesh::Import("blending/cucumber#Fruit")}) {
        for (int round = 0; round < 40; ++round) {
            std::shared_ptr<Mesh> mesh = whole;
            for (int depth = 0; depth < 5; ++depth) {
                // Every other plane goes through a vertex.
                const std::vector<Vec3>& vertices = mesh->GetGeometry().positions;
                const Vec3 vertex = vertices[random::Integer(0, mesh->VertexCount())];
                // At depths 1 and 3 the share is 0, so the point is the vertex itself and some
                // distances to the plane come out at or near zero. At the other depths it lies
                // somewhere on the way to the middle of the bounds.
                const Vec3 point = Lerp(vertex, mesh->LocalBounds().Center(), depth % 2 == 0 ? random::Value() : 0);
                SlicesMetadata cut = SolidCut(Plane::Through(point, Normalize(Vec3{any(), any(), any()})), *mesh);

                const auto positive = cut.PositiveSideMesh(), negative = cut.NegativeSideMesh();
                ASSERT_TRUE(IsClosed(*positive) && IsClosed(*negative)) << round << " " << depth;
                // The slack is measured against the uncut shape, so it stays the same as the
                // pieces shrink: 0.0064 for the cube.
                ASSERT_NEAR(Volume(*positive) + Volume(*negative), Volume(*mesh), 1e-4 * Volume(*whole));
                // A plane that only grazes the mesh may leave a piece of zero volume, but a
                // clearly negative one would mean triangles wound inside out.
                ASSERT_GT(std::min(Volume(*positive), Volume(*negative)), -1e-4);
                // Going on with the larger piece keeps something worth cutting through all five
                // depths.
                mesh = Volume(*positive) > Volume(*negative) ? positive : negative;
            }
        }
    }
}

TEST_F(SlicerTest, TrianglesUseTheFirstEqualVertexAndTheCapIsAFanFromTheMiddleOfTheCut) {
    // Leaves the slab from x = 1 to 2, with a volume of 1 * 4 * 4 = 16.
    SlicesMetadata cut = SolidCut(Plane::Through({1, 0, 0}, kRight), *Cube());
    EXPECT_NEAR(Volume(*cut.PositiveSideMesh()), 16, 1e-4);

    const Geometry& g = cut.PositiveSideMesh()->GetGeometry();
    int fromTheMiddle = 0;
    for (const std::uint32_t index : g.indices) {
        const Vec3 position = g.positions[index];
        // The search returns the first vertex at this position, so an index that points to a later
        // duplicate fails.
        EXPECT_EQ(std::ranges::find(g.positions, position) - g.positions.begin(), index);
        if (IsNear(position, {1, 0, 0}, 1e-4f)) ++fromTheMiddle;
    }
    // Each of those sides is two triangles, and each triangle gives one cut segment. The 4 * 2 = 8
    // segments make 8 cap triangles, and each uses the middle once.
    EXPECT_EQ(fromTheMiddle, 8);  // Two cut points for each of the four sides that the plane crosses.
}

TEST_F(SlicerTest, ACutPointsUvAndNormalGoAsFarAlongTheEdgeAsItIsLongNotByItsShare) {
    // One corner on the positive side of x = 0.5; both its edges are longer than a unit.
    Geometry triangle;
    triangle.positions = {{1, 0, 0}, {-1, 0, 0}, {-1, 0, 2}};
    triangle.normals = {kUp, kForward, kRight};
    triangle.uvs = {{0, 0}, {1, 0}, {0, 1}};
    triangle.indices = {0, 1, 2};
    const Mesh mesh(triangle);
    const Plane plane = Plane::Through({0.5f, 0, 0}, kRight);

    // The first edge is 2 long and is cut after 0.5, a share of 0.25, so its UV must read 0.5 and
    // not 0.25. The third corner's edge is cut at the same share but after about 0.707. On edges
    // one unit long the two readings would agree and prove nothing.
    const float diagonal = 0.5f * std::sqrt(2.0f);  // Along the edge from the first corner to the third.
    const struct {
        bool givesNormals;
        Vec3 firstNormal;
    } cases[] = {{true, (kUp + kForward) * 0.5f}, {false, Vec3()}};
    for (const auto& [givesNormals, firstNormal] : cases) {
        SlicesMetadata cut(plane, mesh, false, false, false, false,
                           givesNormals ? std::function<void(bool)>([](bool) {}) : nullptr);
        const Geometry& g = cut.PositiveSideMesh()->GetGeometry();
        // One corner lies on the positive side and no cap is asked for, so the piece is that
        // corner followed by the cut points towards the second and third corners.
        ASSERT_EQ(g.positions.size(), 3);
        EXPECT_TRUE(IsNear(g.positions[1], {0.5f, 0, 0}, 1e-5f));
        EXPECT_TRUE(IsNear(g.positions[2], {0.5f, 0, 0.5f}, 1e-5f));
        EXPECT_TRUE(IsNear(g.uvs[1], {0.5f, 0}, 1e-5f));
        EXPECT_TRUE(IsNear(g.uvs[2], {0, diagonal}, 1e-5f));
        if (givesNormals) {
            EXPECT_TRUE(IsNear(g.normals[0], kUp));
            EXPECT_TRUE(IsNear(g.normals[1], firstNormal, 1e-5f));
            EXPECT_TRUE(IsNear(g.normals[2], kUp + (kRight - kUp) * diagonal, 1e-5f));
        } else {
            // The triangle's own, as long as twice its area.
            for (const Vec3& normal : g.normals) EXPECT_TRUE(IsNear(normal, kUp * 0.25f, 1e-5f));
        }
    }
}

TEST_F(SlicerTest, OptionsLeaveItOpenGiveItAnInsideShareAndSmooth) {
    const auto half = [](bool reverses, bool shares, bool smooths) {
        return SlicesMetadata({kRight, 0}, *Cube(), false, reverses, shares, smooths).PositiveSideMesh();
    };
    const auto open = half(false, false, false), lined = half(true, false, false);
    EXPECT_FALSE(IsClosed(*open));
    ASSERT_EQ(lined->VertexCount(), 2 * open->VertexCount());
    // The lining repeats each triangle with the opposite winding, so the signed volumes cancel.
    // The copies follow the originals in the same order, which is why the next check finds the
    // first one at the old vertex count.
    EXPECT_NEAR(Volume(*lined), 0, 1e-4);
    EXPECT_EQ(lined->GetGeometry().normals[open->VertexCount()], -open->GetGeometry().normals[0]);

    const auto smooth = half(false, true, true);
    EXPECT_LT(smooth->VertexCount(), half(false, false, true)->VertexCount());
    // A normal copied from a corner of the cube would be about 3.46 long, so unit length shows
    // that smoothing has made its own.
    for (const Vec3& normal : smooth->GetGeometry().normals) EXPECT_NEAR(Length(normal), 1, 1e-5);
}

TEST_F(SlicerTest, PiecesStandInForTheObjectAndAMissMakesNone) {
    Object& cube = SliceableCube();
    cube.transform().SetLocalPose({1, 2, 3}, FromEuler({0, 40, 0}), Vec3(0.5f));
    cube.GetComponent<Sliceable>()->ShareVertices = true;

    Slicer::Slices slices;
    const auto keep = [&](const Slicer::Slices& made) { slices = made; };
    // The plane is y = -3, below the cube's lowest point at -2, so the whole cube is on the
    // positive side. AsyncSlice then hands over no pieces, while Slice still returns a negative
    // one with an empty mesh.
    Slicer::AsyncSlice({kUp, 3}, cube, keep);
    EXPECT_FALSE(slices[0]);
    EXPECT_EQ(Slicer::Slice({kUp, 3}, cube)[1]->GetComponent<Renderer>()->GetMesh()->VertexCount(), 0);

    // The result is read with no frame run in between, so the callback has to run before
    // AsyncSlice returns.
    Slicer::AsyncSlice({kUp, 0}, cube, keep);
    EXPECT_EQ(slices[1]->Name(), "Cube_negative");
    const Bounds top = slices[0]->GetComponent<MeshCollider>()->WorldBounds();
    // The upper half has its middle at a local height of 1; scaled by 0.5 and raised by 2, that is
    // 2.5. A plane taken in world space would have missed the cube.
    EXPECT_TRUE(IsNear(top.Center(), Vec3(1, 2.5f, 3), 0.01f));
    EXPECT_TRUE(slices[0]->GetComponent<RigidBody>()->useGravity);
    // Gravity carries over from the Sliceable to the piece's body, but this option falls back to
    // false although the cube had it set.
    EXPECT_FALSE(slices[0]->GetComponent<Sliceable>()->ShareVertices);

    EXPECT_THROW(Slicer::Slice({kUp, 0}, Object::Create("Stone")), std::logic_error);
}

TEST_F(SlicerTest, SlicesWithoutVolumeLandLikeAnyOther) {
    Spawn(R"({ "position": [0, -4, 0], "components": { "BoxCollider": { "size": [200, 2, 200] } } })");
    const Vec3 corner(-2);
    // The normals point into the cube from its lowest corner, so the positive piece is the whole
    // cube and the negative one is flat or smaller still.
    for (const Vec3& normal : {kRight, Vec3(1, 1, 0), Vec3(1)}) {  // Leaves a face, an edge, a point.
        const Slicer::Slices slices = Slicer::Slice(Plane::Through(corner, Normalize(normal)), SliceableCube());
        RunFor(2);
        for (const Ref<Object>& slice : slices) {
            // A piece flung far off fails here, and so does one whose position is not a number,
            // since any comparison with NaN is false.
            EXPECT_LT(Length(slice->transform().Position()), 20);
            // Clears the floor, so that the next pair does not land on this one.
            Destroy(slice);
        }
    }
}

}  // namespace
