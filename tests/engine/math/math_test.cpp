/*
 * Pins down the conventions of rotations and the behaviour of curves, on which data files and
 * scene code depend.
 */
#include "engine/data/codec.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

TEST(MathTest, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * kForward, -kUp));
    // Tells the order apart: Z turns right to up, X turns up to forward, and Y turns forward back
    // to right.
    EXPECT_TRUE(IsNear(FromEuler({90, 90, 90}) * kRight, kRight));
    for (const Vec3& angles : {Vec3(10, 200, 350), Vec3(300, 45, 120), Vec3(90, 30, 0), Vec3(270, 30, 0)}) {
        // Compares rotations and not angles, since at 90 and 270 degrees of pitch many triples
        // describe one rotation.
        EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.05f);
    }
    // Straight up, down and back are the cases where a cross product vanishes.
    for (const Vec3& direction : {Vec3(1, 2, 3), kUp, -kUp, -kForward}) {
        EXPECT_TRUE(IsNear(LookRotation(direction) * kForward, Normalize(direction)));
        EXPECT_TRUE(IsNear(FromToRotation(kForward, direction) * kForward, Normalize(direction)));
    }
}

TEST(MathTest, CurvesClampBeyondTheirKeysAndSmoothOnesDoNotOvershoot) {
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    // A steep piece followed by a nearly flat one is where a plain smooth curve would rise above 1
    // and come back.
    const auto curve = ReadValue<Curve>(Data::Parse("[[0, 0], [0.1, 0.95], [1, 1]]", "curve"));
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), curve.Evaluate(t + 0.01f) + 1e-6f);
}

}  // namespace
}  // namespace engine
