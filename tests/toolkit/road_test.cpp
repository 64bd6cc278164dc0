/*
 * Checks the geometry of paths made by LineTool and of the meshes and colliders laid along them.
 * Path and BrokenPath spawn a line from its shape points; tests then ask it for points, angles and
 * gaps by distance, or sweep a profile such as slab along it and inspect the result. The profiles
 * are set through static functions, so they must be in place before a path or a maker builds its
 * mesh.
 */
#include <fmt/core.h>

#include "engine/assets/describe.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "tests/support/world_test.h"
#include "toolkit/path/line_tool.h"
#include "toolkit/road/collider_mesh_maker.h"
#include "toolkit/road/mesh_object.h"

using namespace engine;
using namespace game;

class RoadTest : public WorldTest {
protected:
    // The points are JSON objects with commas between them; {} is one with default values, at the
    // origin.
    Ref<LineTool> Path(std::string_view points) {
        return Spawn(fmt::format(R"({{"components": {{"LineTool": {{"shapePoints": [{}]}}}}}})", points))
            ->GetComponent<LineTool>();
    }

    /// Straight along z, with a gap from 10 to 15.
    Ref<LineTool> BrokenPath() {
        // A gap belongs to the point where it starts and runs to the next one, so the second point
        // opens it and the third closes it.
        return Path(
            R"({}, {"position": [0, 0, 10], "isGap": true}, {"position": [0, 0, 15]}, {"position": [0, 0, 25]})");
    }

    // The cross-section is 2 wide and 1 deep with its top at y 0, the height at which rays from
    // above should hit.
    const RoadMeshMaker::Profile slab{
        {{1, 0, 0}, {1, 0}}, {{-1, 0, 0}, {1, 1}}, {{-1, -1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}};
};

TEST_F(RoadTest, ACurveIsSampledEvenlyFromEndToEnd) {
    const Ref<LineTool> path = Path(
        R"({"handleDistances": [1, 4]}, {"position": [0, -10, 10], "rot": [90, 0, 0], "handleDistances": [2, 1]})");
    const ShapePoint& segment = path->shapePoints[0];
    EXPECT_EQ(segment.reparameterizationCurve.Keys().size(), 20);
    EXPECT_EQ(segment.pathPoints.back().point, Vec3(0, -10, 10));
    // There is one interval fewer than there are points. Dividing by it gives the step that an
    // even spacing would have, against which each point's distance is then measured.
    const float spacing = path->totalShapeDistance() / (segment.pathPoints.size() - 1);
    EXPECT_NEAR(spacing, 1, 0.1f);
    for (std::size_t i = 0; i < segment.pathPoints.size(); ++i)
        EXPECT_NEAR(segment.pathPoints[i].distance, i * spacing, 0.05f);
    // A distance of 1000 is far beyond the end, so the answer is that of the last point, where the
    // path has turned from forward to straight down.
    EXPECT_NEAR(path->GetAngleAtDistance(1000), 90, 5);
    EXPECT_TRUE(IsNear(path->GetTangentFromDistance(1000), -kUp, 0.1f));
}

// The angle is the path's climb: a bend to the side adds nothing to it, a bend down as much as it turns.
TEST_F(RoadTest, TheAngleSumsOnlyTheTurnAboutTheRightAxis) {
    // The sign follows the rotation about the right axis, so a path that turns upwards counts as
    // negative: -90 for the last case.
    const struct {
        const char* end;
        float angle;
    } cases[] = {{R"("position": [10, 0, 10], "rot": [0, 90, 0])", 0},
                 {R"("position": [-10, 0, 10], "rot": [0, -90, 0])", 0},
                 {R"("position": [0, -10, 10], "rot": [90, 0, 0])", 90},
                 {R"("position": [0, 10, 10], "rot": [-90, 0, 0])", -90}};
    for (const auto& c : cases) {
        const Ref<LineTool> path =
            Path(fmt::format(R"({{"handleDistances": [1, 4]}}, {{{}, "handleDistances": [2, 1]}})", c.end));
        EXPECT_NEAR(path->GetAngleAtDistance(1000), c.angle, 5) << c.end;
    }
}

TEST_F(RoadTest, ATwistIsUpsideDownHalfWay) {
    const Ref<LineTool> path = Path(R"({"twists": 1}, {"position": [0, 0, 21]})");
    // One twist is a full turn over the whole length, so at the half the normal has gone through
    // 180 degrees and at the end it is up again.
    for (const auto& [share, normal] : {std::pair{0.0f, kUp}, {0.5f, -kUp}, {1.0f, kUp}}) {
        EXPECT_TRUE(IsNear(path->GetNormalAtNormalizedDistance(share), normal, 0.02f)) << share;
    }
}

TEST_F(RoadTest, QueriesAtJointsAndBeyondTheEnds) {
    const Ref<LineTool> path = BrokenPath();
    // The joints are asked for at the path's own measured distances, so that each query falls
    // exactly on a joint.
    const float gapStart = path->shapePoints[1].distance;
    const float gapEnd = path->shapePoints[2].distance;
    // Distances outside the path are held to its ends: -5 answers as 0 and 99 as z 25. A joint
    // counts as part of the segment before it for gaps, so the gap's start is still road and its
    // end is still gap. The index at a joint is that of the point itself, but beyond the end it
    // stays at 2, the start of the last segment.
    const struct {
        float distance, z;
        bool isGap;
        int index;
    } cases[] = {
        {-5, 0, false, 0}, {3.3f, 3.3f, false, 0}, {gapStart, 10, false, 1}, {gapEnd, 15, true, 2}, {99, 25, false, 2}};
    for (const auto& c : cases) {
        EXPECT_TRUE(IsNear(path->GetPointAtDistance(c.distance), Vec3(0, 0, c.z))) << c.distance;
        EXPECT_EQ(path->IsOverGap(c.distance), c.isGap) << c.distance;
        EXPECT_EQ(path->GetShapePointIdxAtDistance(c.distance), c.index) << c.distance;
    }
    // The gap ends at 15, and the 1 is added to that, which gives 16.
    EXPECT_NEAR(path->GetNextDistanceNotInGap(4, 1), 16, 1e-3f);
    // Index 7 does not exist and is held to the last segment, from 15 to 25, whose middle is 20.
    EXPECT_TRUE(IsNear(path->GetPointAtNormalizedDistance(7, 0.5f), Vec3(0, 0, 20)));
}

TEST_F(RoadTest, DegeneratePathsStillAnswer) {
    const Ref<LineTool> tiny =
        Path(R"({"handleDistances": [0, 0]}, {"position": [0, 0, 0.3], "handleDistances": [0, 0]})");
    // The segment is only 0.3 long and its handles have no length, yet it keeps both of its ends
    // as path points.
    EXPECT_EQ(tiny->shapePoints[0].pathPoints.size(), 2);
    EXPECT_EQ(tiny->GetPointAtNormalizedDistance(1), Vec3(0, 0, 0.3f));

    // A path with no point or with only one has no segment. Its queries then answer with zero,
    // even for the normal, which callers cannot take to have length 1.
    for (const Ref<LineTool>& path : {Path(""), Path(R"({"position": 5})")}) {
        EXPECT_EQ(path->GetPointAtDistance(1), Vec3());
        EXPECT_EQ(path->GetNormalAtDistance(3, 1), Vec3());
        EXPECT_EQ(path->StartPointNormalized(), 0);
        EXPECT_FALSE(path->IsOverGap(0));
    }
}

TEST_F(RoadTest, APathHangsOffItsParentEvenIfTheyAreEachOthers) {
    // Each line names the other as its parent, so a walk up the parents has to stop when it comes
    // round. Ramp starts 4 along Main and 2 above it, which is (0, 2, 4), and its total stays at
    // its own 4.
    const Ref<Object> root = Spawn(R"({"children": {
        "Ramp": {"components": {"LineTool": {"startParentLineTool": "Main", "startingDistance": 4, "startingHeight": 2,
            "shapePoints": [{}, {"position": [5, 2, 20]}]}}},
        "Main": {"components": {"LineTool": {"startParentLineTool": "Ramp", "shapePoints": [{}, {"position": [0, 0, 10]}]}}}}})");
    const Ref<LineTool> ramp = root->GetComponentInChildren<LineTool>();
    EXPECT_TRUE(IsNear(ramp->GetPointAtDistance(0), Vec3(0, 2, 4)));
    EXPECT_EQ(ramp->GetTotalStartingDistance(), 4);
}

TEST_F(RoadTest, TheStartMarkerShowsOnlyOutsidePlay) {
    const Ref<LineTool> path = BrokenPath();
    // An inactive object stands for one outside play here; waking it must then hide the marker
    // that was made in the meantime.
    path->object().SetActive(false);
    path->startPoint = 6;
    path->OnValueChanged();
    const Ref<Object> marker = path->object().FindChild("StartPoint");
    EXPECT_TRUE(IsNear(marker->transform().Position(), Vec3(0, 0, 6)));
    path->object().SetActive(true);
    EXPECT_FALSE(marker->IsActive());
}

TEST_F(RoadTest, ARayHitsTheRoadButNotItsGapUntilThatIsClosed) {
    // The profile has to be set before OnValueChanged, which builds the collider from it.
    ColliderMeshMaker::meshData() = slab;
    const Ref<LineTool> path = BrokenPath();
    path->OnValueChanged();
    Step();
    const auto castAt = [](float z) { return physics::Raycast({{0.5f, 5, z}, -kUp}); };
    // One ray for the road on either side of the gap from 10 to 15.
    for (const float z : {4.0f, 20.0f}) {
        const std::optional<RayHit> hit = castAt(z);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(IsNear(hit->point, Vec3(0.5f, 0, z), 1e-3f));
        EXPECT_EQ(hit->collider->object().Tag(), "LineTool");
    }
    EXPECT_FALSE(castAt(12));

    path->shapePoints[1].isGap = false;
    // Two rebuilds within one frame must replace what was there, not add to it, so the child count
    // is checked as well.
    path->OnValueChanged();
    path->OnValueChanged();
    Step();
    EXPECT_TRUE(castAt(12));
    EXPECT_EQ(path->object().ChildCount(), 2);
}

TEST_F(RoadTest, EmptyRunsLonePointsAndSmallCapsMakeNoTriangles) {
    // The first list is a strip of two points. The second has a lone point, which adds a vertex to
    // each ring but no surface. The global profile is the cap, and its three points are too few
    // for one.
    RoadMeshMaker::meshDataList() = {{{slab[0], slab[1]}}, {{slab[2]}}};
    RoadMeshMaker::meshDataListGlobal() = {slab[0], slab[1], slab[2]};
    const Ref<LineTool> path = Path(R"({"isGap": true}, {"position": [0, 0, 5], "isGap": true},
        {"position": [0, 0, 10]}, {"position": [0, 0, 15]})");
    const Ref<RoadMeshMaker> maker = path->object().AddComponent<RoadMeshMaker>();
    Step();
    ASSERT_EQ(maker->meshObjects.size(), 3) << "one for each gap, even where it leaves nothing between";
    EXPECT_EQ(path->object().ChildCount(), 3);
    // The path opens with two gaps in a row, so nothing lies before the first or between them.
    // Those two pieces exist but have no triangles.
    for (const int empty : {0, 1})
        EXPECT_TRUE(maker->meshObjects[empty]->mf().GetMesh()->GetGeometry().indices.empty());
    const auto geometry = [&] { return maker->meshObjects[2]->mf().GetMesh()->GetGeometry(); };
    // The last piece has five rings of three vertices. Its four intervals have one quad each, of
    // six indices, and u ends at 4, the index of the last ring.
    EXPECT_EQ(geometry().positions.size(), 5 * 3);
    EXPECT_EQ(geometry().indices.size(), 4 * 6);
    EXPECT_EQ(geometry().uvs.back(), Vec2(4, 1));

    RoadMeshMaker::meshDataListGlobal() = slab;
    // A cap of four points has two triangles, so the two ends add 2 * 6 indices to the 4 * 6 of
    // the strip. The vertices of the caps come last, which is why the final uv changes.
    maker->SetMesh();
    EXPECT_EQ(geometry().indices.size(), 6 * 6);
    EXPECT_EQ(geometry().uvs.back(), Vec2(10, 0));
}

TEST_F(RoadTest, AStencilOutlastsAChangeOfMaterialAndLeavesTheSharedOneAlone) {
    const Ref<MeshObject> piece = Object::Create("Piece").AddComponent<MeshObject>();
    const std::shared_ptr<Material> shared = Material::WithShader("Unlit");
    // The stencil is set before there is a material to carry it. The piece must remember both
    // values and put them on a material of its own, since other objects may use the shared one.
    piece->SetStencilAndRenderQueue(2, 7);
    piece->SetMaterial(shared);
    EXPECT_EQ(piece->mr().SharedMaterial()->GetFloat("_Stencil"), 2);
    EXPECT_EQ(piece->mr().SharedMaterial()->state.order, 7);
    EXPECT_FALSE(shared->Has("_Stencil"));
}
