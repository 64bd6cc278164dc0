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
    Geometry cube;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = cube.positions.emplace_back(i & 1 ? 2 : -2, i & 2 ? 2 : -2, i & 4 ? 2 : -2);
        cube.normals.push_back(corner);
        cube.uvs.emplace_back(i & 1, 1);
    }
    cube.indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                    2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    return std::make_shared<Mesh>(cube);
}

double Volume(const Mesh& mesh) {
    const Geometry& g = mesh.GetGeometry();
    double sum = 0;
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
        sum += Dot(g.positions[g.indices[i]], Cross(g.positions[g.indices[i + 1]], g.positions[g.indices[i + 2]]));
    }
    return sum / 6;
}

/// Every edge, by its vertices' indices, is run along as often one way as the other.
bool IsClosed(const Mesh& mesh) {
    const std::vector<std::uint32_t>& indices = mesh.GetGeometry().indices;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> balance;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const std::uint32_t from = indices[i], to = indices[i % 3 == 2 ? i - 2 : i + 1];
        if (from != to) balance[std::minmax(from, to)] += from < to ? 1 : -1;
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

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
                const Vec3 point = Lerp(vertex, mesh->LocalBounds().Center(), depth % 2 == 0 ? random::Value() : 0);
                SlicesMetadata cut = SolidCut(Plane::Through(point, Normalize(Vec3{any(), any(), any()})), *mesh);

                const auto positive = cut.PositiveSideMesh(), negative = cut.NegativeSideMesh();
                ASSERT_TRUE(IsClosed(*positive) && IsClosed(*negative)) << round << " " << depth;
                ASSERT_NEAR(Volume(*positive) + Volume(*negative), Volume(*mesh), 1e-4 * Volume(*whole));
                ASSERT_GT(std::min(Volume(*positive), Volume(*negative)), -1e-4);
                mesh = Volume(*positive) > Volume(*negative) ? positive : negative;
            }
        }
    }
}

TEST_F(SlicerTest, CutPointsTakeTheirShareOfTheEdgeAndTrianglesUseTheFirstEqualVertex) {
    SlicesMetadata cut = SolidCut(Plane::Through({1, 0, 0}, kRight), *Cube());
    EXPECT_NEAR(Volume(*cut.PositiveSideMesh()), 16, 1e-4);

    const Geometry& g = cut.PositiveSideMesh()->GetGeometry();
    for (const std::uint32_t index : g.indices) {
        const Vec3 position = g.positions[index];
        EXPECT_EQ(std::ranges::find(g.positions, position) - g.positions.begin(), index);
        const bool isCapsMiddle = std::max(std::abs(position.y), std::abs(position.z)) < 2;
        EXPECT_TRUE(IsNear(g.uvs[index], isCapsMiddle ? Vec2() : Vec2((position.x + 2) / 4, 1)));
        EXPECT_TRUE(IsNear(g.normals[index], isCapsMiddle ? -kRight : position));
    }
}

TEST_F(SlicerTest, OptionsLeaveItOpenGiveItAnInsideShareAndSmooth) {
    const auto half = [](bool reverses, bool shares, bool smooths) {
        return SlicesMetadata({kRight, 0}, *Cube(), false, reverses, shares, smooths).PositiveSideMesh();
    };
    const auto open = half(false, false, false), lined = half(true, false, false);
    EXPECT_FALSE(IsClosed(*open));
    ASSERT_EQ(lined->VertexCount(), 2 * open->VertexCount());
    EXPECT_NEAR(Volume(*lined), 0, 1e-4);
    EXPECT_EQ(lined->GetGeometry().normals[open->VertexCount()], -open->GetGeometry().normals[0]);

    const auto smooth = half(false, true, true);
    EXPECT_EQ(smooth->VertexCount(), 12);  // Four corners, four cut edges and four cut diagonals.
    for (const Vec3& normal : smooth->GetGeometry().normals) EXPECT_NEAR(Length(normal), 1, 1e-5);
}

TEST_F(SlicerTest, PiecesStandInForTheObjectAndAMissMakesNone) {
    Object& cube = SliceableCube();
    cube.transform().SetLocalPose({1, 2, 3}, FromEuler({0, 40, 0}), Vec3(0.5f));
    cube.GetComponent<Sliceable>()->ShareVertices = true;

    Slicer::Slices slices;
    const auto keep = [&](const Slicer::Slices& made) { slices = made; };
    Slicer::AsyncSlice({kUp, 3}, cube, keep);
    EXPECT_FALSE(slices[0]);
    EXPECT_EQ(Slicer::Slice({kUp, 3}, cube)[1]->GetComponent<Renderer>()->GetMesh()->VertexCount(), 0);

    Slicer::AsyncSlice({kUp, 0}, cube, keep);
    EXPECT_EQ(slices[1]->Name(), "Cube_negative");
    const Bounds top = slices[0]->GetComponent<MeshCollider>()->WorldBounds();
    EXPECT_TRUE(IsNear(top.Center(), Vec3(1, 2.5f, 3), 0.01f));
    EXPECT_TRUE(slices[0]->GetComponent<RigidBody>()->useGravity);
    EXPECT_FALSE(slices[0]->GetComponent<Sliceable>()->ShareVertices);

    EXPECT_THROW(Slicer::Slice({kUp, 0}, Object::Create("Stone")), std::logic_error);
}

TEST_F(SlicerTest, SlicesWithoutVolumeLandLikeAnyOther) {
    Spawn(R"({ "position": [0, -4, 0], "components": { "BoxCollider": { "size": [200, 2, 200] } } })");
    const Vec3 corner(-2);
    for (const Vec3& normal : {kRight, Vec3(1, 1, 0), Vec3(1)}) {  // Leaves a face, an edge, a point.
        const Slicer::Slices slices = Slicer::Slice(Plane::Through(corner, Normalize(normal)), SliceableCube());
        RunFor(2);
        for (const Ref<Object>& slice : slices) {
            EXPECT_LT(Length(slice->transform().Position()), 20);
            Destroy(slice);
        }
    }
}

}  // namespace
