/*
 * Checks outline meshes, the shape component and the ear clipper on small inputs worked out by
 * hand, and the ear clipper also on random polygons. The mesh and triangulation tests call plain
 * functions and read the vertices or indices they return. The shape component tests spawn an
 * object from JSON and step the world before they look at its colliders and its outline child.
 */
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/physics2d/shape_colliders_2d.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "tests/support/world_test.h"
#include "toolkit/shapes/mesh_util.h"
#include "toolkit/triangulation/ear_clipper.h"

using namespace engine;
using namespace game;
using namespace OutlinerTool;

namespace {

const Shape kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

/// Random points, with crossing edges swapped until none is left.
std::vector<Vector2z> RandomSimplePolygon(Random& random) {
    std::vector<Vector2z> p(random.Integer(3, 30));
    for (Vector2z& point : p) point = {random.Range(-10, 10), random.Range(-10, 10)};
    // True when the two ends of one edge lie strictly on opposite sides of the line through the
    // other. Two edges cross only if this holds both ways round. A shared end gives a sign of 0,
    // so neighbours never count as crossing.
    const auto straddles = [&p](std::size_t edge, std::size_t line) {
        const auto side = [&](std::size_t i) {
            return EarClipper::Sign(p[line], p[(line + 1) % p.size()], p[i % p.size()]);
        };
        return side(edge) * side(edge + 1) < 0;
    };
    // Reads the flag and clears it at once, so another pass runs only if the last one swapped
    // something.
    for (bool isTangled = true; std::exchange(isTangled, false);) {
        for (std::size_t i = 0; i < p.size(); ++i) {
            for (std::size_t j = i + 2; j < p.size(); ++j) {
                if (!straddles(i, j) || !straddles(j, i)) continue;
                // Turns edges (i, i+1) and (j, j+1) into (i, j) and (i+1, j+1). Two crossing edges
                // are longer together than the pair that replaces them, so the perimeter shrinks
                // with each swap and the loop comes to an end.
                std::reverse(p.begin() + i + 1, p.begin() + j + 1);
                isTangled = true;
            }
        }
    }
    return p;
}

}  // namespace

TEST(OutlinerTest, CornersGetTheirOffsets) {
    const struct {
        const char* name;
        Shape shape;
        bool isClosed;
        Vec3 offset;  ///< At the second point.
    } cases[] = {
        {"right angle", kSquare, true, {0.1f, -0.1f, 0}},
        {"straight on pinches", {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, true, {}},
        {"doubling back", {{0, 0}, {1, 0}}, true, {0, 0.1f, 0}},
        {"open end", {{0, 0}, {1, 0}}, false, {0, -0.1f, 0}},
    };
    for (const auto& c : cases) {
        // Each point gives two vertices, so 2 and 3 belong to the second point.
        const Geometry strip = GetOutlineMesh(c.shape, 0.2f, nullptr, false, c.isClosed)->GetGeometry();
        EXPECT_TRUE(IsNear(strip.positions[2], Vec3(1, 0, 0) + c.offset)) << c.name;
        EXPECT_TRUE(IsNear(strip.positions[3], Vec3(1, 0, 0) - c.offset)) << c.name;
        // Six indices, or two triangles, for each edge. An open line has one edge fewer than it
        // has points: 2 points give 6.
        EXPECT_EQ(strip.indices.size(), 6 * (c.shape.size() - !c.isClosed)) << c.name;
    }
}

TEST(OutlinerTest, OnlySharpCornersAreBevelled) {
    const MeshPtr square = NewOulineMeshAlgo(kSquare, 0.2f, nullptr, kBlack);
    EXPECT_EQ(square->VertexCount(), 8);
    EXPECT_TRUE(IsNear(square->LocalBounds().Size(), Vec3(1.2f, 1.2f, 0)));
    // Two vertices for each of the three corners would make 6; the bevels add the other four.
    EXPECT_EQ(NewOulineMeshAlgo({{0, 0}, {10, 0}, {0, 1}}, 0.2f, nullptr, kBlack)->VertexCount(), 10);
    EXPECT_TRUE(
        IsNear(NewOulineMeshAlgo({{0, 0}, {1, 0}}, 0.2f, nullptr, kBlack)->LocalBounds().Size(), Vec3(1.4f, 0.2f, 0)));
}

TEST(OutlinerTest, TexturesRepeatAWholeNumberOfTimes) {
    const Shape loop{{0, 0}, {1, 0}, {1, 0.85f}, {0, 0.85f}};
    // The loop is 3.7 long and gets 3 whole repeats. The third point lies half way round, at 1.85,
    // so its u is 1.5, and the vertices that close the loop end on 3.
    const std::vector<Vec2> joined = GetOutlineMesh(loop, 0.1f, nullptr, kBlack, false, true)->GetGeometry().uvs;
    EXPECT_TRUE(IsNear(joined.at(4), Vec2(1.5f, 1)));
    EXPECT_TRUE(IsNear(joined.at(9), Vec2(3, 0)));

    const Shape edges{{0, 0}, {2.6f, 0}, {2.6f, 0.4f}};
    // Split edges count their repeats separately: 2.6 holds 2, and 0.4, though shorter than one,
    // still gets 1.
    const std::vector<Vec2> split = GetSplitOutlineMesh(edges, 0.1f, nullptr, kBlack, 1)->GetGeometry().uvs;
    EXPECT_EQ(split.at(2), Vec2(2, 1));
    EXPECT_EQ(split.at(7), Vec2(1, 0));
}

using ShapeToolTest = WorldTest;

TEST_F(ShapeToolTest, OnlyCurvedEdgesAreSampled) {
    const Ref<ShapeTool> tool =
        Spawn(R"({"components": {"ShapeTool": {"shapeType": "Polygon"}}})")->GetComponent<ShapeTool>();
    Step();
    EXPECT_EQ(tool->object().GetComponent<PolygonCollider2D>()->path, (Shape{{0, -1}, {1, 0}, {-1, 0}}));

    tool->points[0].pointType = ShapeTool::PointType::BrokenBezier;
    EXPECT_TRUE(IsNear(tool->GetPolyShape(3).at(1), Vec2(1.25f, 0.25f)));
    for (ShapeTool::ShapePoint& point : tool->points) point.pointType = ShapeTool::PointType::MirrorBezier;
    // Three curved edges give resolution - 1 points each, as an edge leaves its last point to the
    // next: 3 * 4 = 12. A resolution below 2 acts as 2 does.
    for (const auto& [resolution, count] : {std::pair{5, 12}, {2, 3}, {1, 3}, {-4, 3}}) {
        EXPECT_EQ(tool->GetPolyShape(resolution).size(), count);
    }
    tool->points[0].handles()[0] = {0, 0.05f};
    EXPECT_TRUE(IsNear(tool->points[0].GetHandle(0), Vec2(0, 0.15f)));
}

TEST_F(ShapeToolTest, ATinyCircleGrowsAndItsColliderGoesWithItsKind) {
    const Ref<Object> shape =
        Spawn(R"({"components": {"ShapeTool": {"shapeType": "Circle", "circleRadius": 0.2, "circleSegments": 2}}})");
    const Ref<ShapeTool> tool = shape->GetComponent<ShapeTool>();
    Step();
    EXPECT_EQ(shape->GetComponent<CircleCollider2D>()->radius, 0.5f);
    EXPECT_EQ(shape->FindChild("Outline")->GetComponent<Renderer>()->GetMesh()->VertexCount(), 8);

    tool->shapeType = ShapeTool::ShapeType::Box;
    tool->boxSize = {2, 0};
    tool->UpdateMesh();
    Step();
    EXPECT_FALSE(shape->GetComponent<CircleCollider2D>());
    // The height of 0 becomes 0.1 in the collider.
    EXPECT_EQ(shape->GetComponent<BoxCollider2D>()->size, Vec2(2, 0.1f));
    // The outline child is used again, not joined by a second one.
    EXPECT_EQ(shape->ChildCount(), 1);
}

TEST(EarClipperTest, SmallPolygons) {
    // Points must run counter-clockwise, and the triangles come out clockwise. The square given
    // clockwise yields one triangle in place of two, so a caller has to turn such points round
    // first.
    const std::pair<std::vector<Vector2z>, std::vector<int>> cases[] = {
        {{{0, 0}, {1, 0}}, {}},
        {{{0, 0}, {1, 0}, {0, 1}}, {2, 1, 0}},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 2, 0, 2, 1, 0}},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {2, 1, 0}},  // Clockwise.
    };
    for (const auto& [points, triangles] : cases) EXPECT_EQ(EarClipper::Triangulate(points), triangles);
}

TEST(EarClipperTest, TrianglesKeepTheAreaOfRandomSimplePolygons) {
    Random random(7);
    for (int round = 0; round < 300; ++round) {
        std::vector<Vector2z> p = RandomSimplePolygon(random);
        float area = 0;
        // Sign is twice the signed area of a triangle. In a fan from the first point, the parts
        // that lie outside the polygon cancel out.
        for (std::size_t i = 2; i < p.size(); ++i) area += EarClipper::Sign(p[0], p[i - 1], p[i]) / 2;
        if (area < 0) std::ranges::reverse(p);

        const std::vector<int> t = EarClipper::Triangulate(p);
        // A simple polygon with n corners splits into n - 2 triangles of three indices each.
        ASSERT_EQ(t.size(), 3 * (p.size() - 2)) << round;
        float covered = 0;
        for (std::size_t i = 0; i < t.size(); i += 3)
            covered += std::abs(EarClipper::Sign(p[t[i]], p[t[i + 1]], p[t[i + 2]])) / 2;
        // The count alone would let triangles overlap or reach outside; then their areas would add
        // up to more than the polygon's. The area still has its sign from before the points were
        // reversed, so it is compared without it.
        EXPECT_NEAR(covered, std::abs(area), 0.01f) << round;
    }
}
