/*
 * Exercises the small helpers for curves, lists, transforms, rays and Bezier paths, each against a
 * result that can be worked out by hand. The tests share nothing but the world fixture, which the
 * transform tests use to spawn their hierarchies.
 */
#include <set>

#include "core/framework/utilities/bezier_point.h"
#include "core/framework/utilities/curve_manager.h"
#include "core/framework/utilities/list_extension.h"
#include "core/framework/utilities/ray_cast_util.h"
#include "core/framework/utilities/transform_extensions.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

using UtilitiesTest = WorldTest;

TEST_F(UtilitiesTest, CurvesAreFoundInAnyCaseOrFallBackToTheFirst) {
    EXPECT_EQ(CurveManager::GetCurve("flash").Evaluate(1), 0);
    // Compares addresses, so the fallback has to be the stored first curve itself.
    EXPECT_EQ(&CurveManager::GetCurve("Nothing"), &CurveManager::Instance().curves[0].curve);
}

TEST_F(UtilitiesTest, ChildrenComeBeforeGrandchildren) {
    const auto root = Spawn(R"({"children": {"A": {"children": {"1": {}, "2": {}}}, "B": {"children": {"3": {}}}}})");
    std::string order;
    for (const auto& child : TransformExtensions::GetAllChildren(*root, true)) order += child->Name();
    // Going down each branch first would give "A12B3" instead.
    EXPECT_EQ(order, "AB123");
}

TEST_F(UtilitiesTest, ResetWorldUndoesTheParentsPose) {
    const auto root = Spawn(R"({"position": [1, 2, 3], "scale": 4, "children": {"A": {"scale": 3}}})");
    // The child's world scale starts at 4 * 3 = 12, so its local scale must become 1/4, and its
    // local position must cancel the parent's.
    TransformExtensions::ResetWorld(root->Child(0));
    EXPECT_TRUE(IsNear(root->Child(0).transform().Position(), Vec3()));
    EXPECT_TRUE(IsNear(root->Child(0).transform().Scale(), Vec3(1)));
}

TEST_F(UtilitiesTest, ShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // With six equally likely orders, the chance that a hundred shuffles miss one of them is below
    // one in a million.
    for (int i = 0; i < 100; ++i) {
        std::vector items{1, 2, 3};
        ListExtension::Shuffle(items);
        orders.insert(items);
    }
    EXPECT_EQ(orders.size(), 6U);
}

TEST_F(UtilitiesTest, RaysHitOnlyPlanesAhead) {
    Vec3 hit;
    EXPECT_TRUE(RayCastUtil::YPlaneRaycast({{1, 0, 3}, kUp}, hit, 2));
    EXPECT_TRUE(IsNear(hit, Vec3(1, 2, 3)));
    EXPECT_FALSE(RayCastUtil::YPlaneRaycast({{1, 0, 3}, -kUp}, hit, 2));
    // A miss clears the point left by the hit before it.
    EXPECT_EQ(hit, Vec3());
    // This ray runs along y at a constant z of 3, parallel to the plane, so there is no meeting
    // point.
    EXPECT_FALSE(RayCastUtil::ZPlaneRaycast({{1, 0, 3}, kUp}, hit, 5));
}

TEST_F(UtilitiesTest, BezierSegmentsFollowTheirHandlesAndShareTheirJoints) {
    std::vector<BezierPoint> points{{.position = {10, 0, 0}}, {.position = {14, 0, 0}}};
    points[0].SetHandleOut({0, 0, 4});
    points[1].SetHandleIn({0, 0, 4});
    const std::vector<Vec3> ring = BezierPoint::GetCurve(points, true, 3);
    // Two segments of three points make six, less the joint they share.
    ASSERT_EQ(ring.size(), 5U);
    // Handles are offsets from their point, so the controls are (10, 0, 4) and (14, 0, 4), and the
    // middle has z = (3 * 4 + 3 * 4) / 8 = 3. The way back uses the opposite handles, which mirror
    // the ones set, hence -3 below.
    EXPECT_TRUE(IsNear(ring[1], Vec3(12, 0, 3)));
    EXPECT_TRUE(IsNear(ring[3], Vec3(12, 0, -3)));
    EXPECT_EQ(ring.back(), ring.front());
}
