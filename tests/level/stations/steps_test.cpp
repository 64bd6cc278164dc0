/*
 * Plays ingredients that are finished in several steps by tapping, squeezing, scooping or shaking
 * over the bowl. Begin starts a level with one such ingredient and keeps it in stepped, which the
 * other helpers read, so it has to come first. The tests then drive the finger in screen heights
 * and compare the steps done with the pieces that have dropped.
 */
#include "engine/device/screen.h"
#include "engine/scene/time.h"
#include "level/bowl/ingredient_material.h"
#include "tests/level/stations/station_test.h"

using namespace engine;
using namespace game;

namespace {

class StepsTest : public StationTest {
protected:
    /// Taps the ingredient, and waits until it has settled over the bowl.
    void Begin(const std::string& name) {
        Play({name});
        RunFor(0.5f);
        stepped = ingredient();
        stepped->PickedUp();
        level().touchedIngredient = stepped;  // With no finger down, that is the end of a tap.
        RunFor(2.5f);
        ASSERT_TRUE(stepped->IsSteppingAnimation());
    }

    /// In screen heights from the middle.
    static Vec2 At(float right = 0, float up = 0) {
        return Vec2(screen::Size()) / 2.0f + Vec2(right, up) * float(screen::Height());
    }

    int StepsDone() const { return stepped->CurrentSteppingAnimStepIdx(); }
    // The extra 0.05 seconds carries the run past the delay, so that the next press falls into the
    // new step.
    void AwaitNextStep() { RunFor(stepped->animStepsCompleteDelay + 0.05f); }
    static int Pieces() { return std::ssize(level().object().GetComponentsInChildren<IngredientMaterial>()); }

    // Drags the tool to its home and waits for it to snap there. The finger is still down
    // afterwards, and that press does not count as a swipe.
    void BringSpoon() {
        Press(OnScreen(stepped->toolPivot->transform().Position()));
        MoveTo(OnScreen(stepped->ToolHome()));
        ASSERT_TRUE(RunUntil([this] { return stepped->IsToolInPlace(); }));
    }

    Ref<Ingredient> stepped;
};

TEST_F(StepsTest, EachTapGivesOneDropAndTapsBetweenStepsDoNothing) {
    Begin("BerrySerum");
    for (int step = 1; step <= 4; ++step) {
        // The second tap comes while the first one's step is still finishing, so it must add
        // neither a step nor a drop.
        Tap(At());
        Tap(At());
        EXPECT_EQ(StepsDone(), step);
        // Holds even right after the fourth tap: the ingredient completes within the following
        // half second, not at the touch itself.
        EXPECT_FALSE(stepped->isCompleted());
        RunFor(0.3f);
        EXPECT_EQ(Pieces(), step);
        RunFor(0.2f);
    }
    EXPECT_TRUE(stepped->isCompleted());
    EXPECT_EQ(level().currentIngredientSetupGroupIdx, 1);
    RunFor(1);
    // The 0.5 is the liquid level that Play sets for the first group.
    EXPECT_NEAR(bowl().LiquidLevel(), 0.5f, 0.01f);
}

TEST_F(StepsTest, AHoldKeepsItsProgressUntilSomethingHasDropped) {
    Begin("RoseCream");
    Press(At());
    RunFor(0.3f);
    Release();
    const float kept = stepped->completionProgress;
    RunFor(1);
    EXPECT_GT(kept, 0.3f);
    EXPECT_EQ(stepped->completionProgress, kept);

    Press(At());
    ASSERT_TRUE(RunUntil([this] { return stepped->droppedMaterial; }));
    // The drop alone does not end the step; letting go after it does.
    EXPECT_EQ(StepsDone(), 0);
    Release();
    EXPECT_EQ(StepsDone(), 1);

    AwaitNextStep();
    Press(At());
    // Held this long, the second step ends without a release, but a third must not start under the
    // same press.
    RunFor(4);
    EXPECT_EQ(StepsDone(), 2) << "each squeeze needs a press of its own";
    EXPECT_EQ(Pieces(), 2);
}

TEST_F(StepsTest, TheSpoonKeepsToItsRangeAndSwipesCountOnlyAfterItHasSnapped) {
    Begin("Avocado");
    Press(At());
    MoveTo(At(-0.27f, -0.4f));
    RunFor(3);
    // The finger goes further than the spoon may, so the spoon stops 3 to the left of its home and
    // 1 below it.
    EXPECT_TRUE(IsNear(stepped->toolPivot->transform().Position(), stepped->ToolHome() + Vec3(-3, -1, 0), 0.01f));
    Release();

    BringSpoon();
    // Still the press that brought the spoon, so even a downward move earns nothing.
    MoveTo(At(0, -0.3f));
    EXPECT_EQ(stepped->completionProgress, 0);
    Release();

    Press(At());
    // A fresh press, but an upward move does not count either.
    MoveTo(At(0, 0.2f));
    EXPECT_EQ(stepped->completionProgress, 0);
    MoveTo(At(0.002f, 0.2f));
    // This sideways move is small enough to stay under the speed cap, so the progress is simply
    // distance times completionSpeed.
    EXPECT_NEAR(stepped->completionProgress, 0.002f * stepped->completionSpeed, 1e-4f);
    const float before = stepped->completionProgress;
    MoveTo(At(0, -0.4f));
    // A swipe of 0.6 screen heights in one frame is far above the cap, so it earns just one
    // frame's share at 60 frames a second.
    EXPECT_NEAR(stepped->completionProgress - before, stepped->maxSwipeSpeed / 60, 1e-4f);
}

TEST_F(StepsTest, ASpoonWaitsClearOfItsPotAsFarLeftAsItsRangeLets) {
    for (const char* pot : {"Avocado", "ThickHoney"}) {
        Begin(pot);
        RunFor(1);
        EXPECT_NEAR(stepped->toolPivot->transform().Position().x, stepped->ToolHome().x - 3, 0.02f) << pot;
    }
}

TEST_F(StepsTest, APauseSpoilsNoScoopAndTheFastestSwipesStillDrop) {
    Begin("Yoghurt");
    BringSpoon();
    Release();
    MoveTo(At());
    Press(At());
    time::SetScale(0);
    MoveTo(At(0, -0.1f));
    Step(2);
    time::SetScale(1);
    Step();
    // The swipe made while time stood still must not be credited later. A division by the zero
    // frame time would also show here, as NaN is not equal to 0.
    EXPECT_EQ(stepped->completionProgress, 0);

    // Swings 0.4 screen heights per frame, and gives up after 600 frames if the steps do not come.
    for (int frame = 0; frame < 600 && StepsDone() < 3; ++frame) MoveTo(At(frame % 2 ? 0.2f : -0.2f));
    EXPECT_EQ(StepsDone(), 3);
    EXPECT_EQ(Pieces(), 3);
}

TEST_F(StepsTest, AShakerMovesWithinItsLimitsAndOnlyLettingGoEndsAStep) {
    Begin("Pearls");
    Press(At());
    MoveTo(At(0.27f, 0.3f));
    RunFor(3);
    // The finger went right and up, so the shaker rests at the upper end of both ranges, while its
    // depth stays that of the bowl.
    EXPECT_TRUE(IsNear(stepped->transform().Position(),
                       {stepped->animStepMoveXLimit.y, stepped->animStepMoveYLimit.y, level().BowlPlace().z}, 0.01f));
    EXPECT_EQ(StepsDone(), 0);

    Release();
    const int pieces = Pieces();
    Tap(At());
    // Stops just short of the delay, so the tap fell between two steps and must have shaken
    // nothing out.
    RunFor(stepped->animStepsCompleteDelay - 0.1f);
    EXPECT_EQ(StepsDone(), 1);
    EXPECT_EQ(Pieces(), pieces);

    RunFor(2);
    EXPECT_TRUE(IsNear(stepped->transform().Position(), level().BowlPlace() + kUp * bowl().bowlLiftHeight, 0.01f));
}

}  // namespace
