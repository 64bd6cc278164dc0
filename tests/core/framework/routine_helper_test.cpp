/*
 * Checks the timed helpers that run a callback after a delay or over a duration: their first and
 * last values, their clock, and what ends them early. Most tests record what the callbacks
 * receive, let simulated time run and compare the record.
 */
#include "core/framework/routines/routine_helper.h"

#include <algorithm>

#include "core/framework/utilities/unselect.h"
#include "engine/scene/time.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

using RoutineHelperTest = WorldTest;

// A negative duration, as a step divided by a factor gone wrong would give, ends as a zero one rather than never.
TEST_F(RoutineHelperTest, AnInterpolationRisesFromZeroToExactlyOneAndThenCompletes) {
    for (const float duration : {-1.0f, 0.0f, 0.33f}) {
        for (const bool fixedUpdate : {false, true}) {
            std::vector<float> steps;
            const auto record = [&](float t) { steps.push_back(t); };
            // Completion records 2, a value no ratio reaches, so its place in the list shows that
            // it came last and once.
            RoutineHelper::Lerp(
                duration, record, [&] { record(2); }, false, fixedUpdate);
            // The first update, with 0, has already run before Lerp returns.
            EXPECT_EQ(steps, std::vector{0.0f});
            RunFor(std::max(duration, 0.0f) + 0.05f);
            ASSERT_GE(steps.size(), 3U);
            EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
            EXPECT_EQ(steps.end()[-2], 1);
            EXPECT_EQ(steps.back(), 2);
        }
    }
}

TEST_F(RoutineHelperTest, OnlyRealTimeRunsWhilePaused) {
    time::SetScale(0);
    std::string done;
    RoutineHelper::DelayedCall(0.1f, [&] { done += "scaled "; });
    RoutineHelper::Lerp(0.1f, nullptr, [&] { done += "scaled "; });
    // Even with no delay the call waits for a later frame, which the empty string below confirms.
    RoutineHelper::DelayedCall(
        0, [&] { done += "call "; }, true);
    RoutineHelper::Lerp(
        0.1f, nullptr, [&] { done += "lerp"; }, true);
    EXPECT_EQ(done, "");
    RunFor(1);
    EXPECT_EQ(done, "call lerp");
}

TEST_F(RoutineHelperTest, TypedFormsBlendAndHandOverTheEndValue) {
    Color shown;
    Color final;
    RoutineHelper::Lerp(
        kBlack, kWhite, 0.2f, kLinearBlend, [&](Color c) { shown = c; }, [&](Color c) { final = c; });
    float highest = 0;
    // The curve peaks at 1.5 halfway, and the unclamped blend turns that into 15 on the way from 0
    // to 10.
    const auto follow = [&](float from, float to, float t) { highest = std::max(highest, LerpUnclamped(from, to, t)); };
    RoutineHelper::Lerp(0.0f, 10.0f, 0.2f, Curve({{0, 0}, {0.5f, 1.5f}, {1, 1}}), follow);
    RunFor(0.1f);
    EXPECT_NEAR(shown.r, 0.5f, 0.01f);
    RunFor(0.2f);
    EXPECT_EQ(final, kWhite);
    EXPECT_NEAR(highest, 15, 0.1f);
}

TEST_F(RoutineHelperTest, StoppedByItsOwnLastUpdateItDoesNotComplete) {
    RoutineHandle handle;
    const auto stopAtEnd = [&](float t) {
        // The handle is captured by reference because it is assigned only once Lerp has returned;
        // the immediate first update passes 0 and so does not touch it.
        if (t == 1) RoutineHelper::StopRoutine(handle);
    };
    handle = RoutineHelper::Lerp(0.1f, stopAtEnd, [] { ADD_FAILURE(); });
    RunFor(0.2f);
    EXPECT_FALSE(handle);
}

TEST_F(RoutineHelperTest, OwnedRoutinesSurviveDeactivationButEndWithTheirOwner) {
    std::string done;
    const auto start = [&](const std::string& name) -> Object& {
        Object& root = Object::Create(name);
        // The owner sits on a child, so deactivating, destroying or stopping the root has to reach
        // it through the hierarchy.
        const RoutineStarter owned = RoutineHelper::For(Object::Create("Owner", root).AddComponent<Unselect>().Get());
        // The name is copied because the callback runs after this function has returned.
        owned.DelayedCall(0.1f, [&done, name] { done += name; });
        owned.Lerp(0.1f, {}, [&done, name] { done += name; });
        return root;
    };
    start("a").SetActive(false);
    Destroy(start("b"));
    RoutineHelper::StopRoutinesWithin(start("c"));
    RunFor(0.2f);
    // Both of a's routines finish although it is inactive; b's end with its destruction and c's
    // with the stop.
    EXPECT_EQ(done, "aa");
}

TEST_F(RoutineHelperTest, ACurveIsReadAtTheRawRatioUpToItsLastStep) {
    // Frames of 1/60 s over 0.025 s: the ratio passes 2/3 and ends at 4/3, which a curve running on to 2 shows as
    // it is.
    std::vector<float> steps;
    // This curve returns the ratio itself, so the steps are 0, 2/3 and 4/3; unlike the form
    // without a curve, the last is not brought to 1.
    RoutineHelper::Lerp(0.025f, Curve::Linear(0, 0, 2, 2), [&](float t) { steps.push_back(t); });
    RunFor(0.1f);
    ASSERT_GE(steps.size(), 3U);
    EXPECT_NEAR(steps.end()[-2], 2.0f / 3, 0.01f);
    EXPECT_NEAR(steps.back(), 4.0f / 3, 0.01f);
}
