/*
 * Steps the timing helpers by hand or through the world's frames and checks their values partway
 * and at the end. Timer and FloatLerper move only when their Update is called here, while
 * TimeKeeper and the rewind routine advance with RunFor. TimeKeeper's requests act together on the
 * one global time scale, so the tests follow which request is in force at each moment.
 */
#include "core/framework/timing/helper_routines.h"
#include "core/framework/timing/lerper.h"
#include "core/framework/timing/time_keeper.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/time.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

using TimingTest = WorldTest;

TEST_F(TimingTest, ARepeatingTimerDropsItsOvershoot) {
    int done = 0;
    int updates = 0;
    Timer timer(
        1, Timer::TimerSetting::Repeat, [&] { ++done; }, [&] { ++updates; });
    timer.SetUpdateType(Timer::UpdateType::Physics);
    // Makes each physics update count as 0.3 seconds: 0.3, 0.6, 0.9, then 1.2, which passes the
    // length of 1 on the fourth.
    timer.SetMultiplier(0.3f / time::kPhysicsStepTime);
    for (const int expected : {0, 0, 0, 1}) {
        timer.Update();
        EXPECT_EQ(done, expected);
    }
    EXPECT_EQ(updates, 4);
    // The 0.2 left over is dropped, not carried into the next round.
    EXPECT_EQ(timer.GetNormalizedTime(), 0);
    EXPECT_FALSE(timer.IsDone());

    // One of no length is over, rather than 0 / 0 of the way through.
    EXPECT_EQ(Timer(0).GetNormalizedTime(), 1);
}

TEST_F(TimingTest, ALerperWaitsForRestartAndStopsAtItsTarget) {
    Step();
    FloatLerper lerper(0, 10, Curve::Linear(), 2);
    const auto after = [&lerper](int frames) {
        for (int i = 0; i < frames; ++i) lerper.Update();
        return lerper.GetValue();
    };
    EXPECT_EQ(after(15), 0);
    lerper.Restart();
    EXPECT_NEAR(after(15), 5, 1e-3f);
    // Fifteen updates made half the way, so twenty more would reach about 11.7 without the stop at
    // the target.
    EXPECT_EQ(after(20), 10);
    EXPECT_FALSE(lerper.IsPlaying());
}

TEST_F(TimingTest, TheSlowestRequestWins) {
    const int endless = TimeKeeper::SetTimeScale(0.5f, 0.0f, true);
    TimeKeeper::SetTimeScale(0.2f, true, 1.0f);
    // No request here has this index, so stopping it must leave the other two alone.
    TimeKeeper::StopTimeIdx(99);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(time::Scale(), 0.2f);
    // At 1.5 seconds the one-second request for 0.2 has run out, and the endless one for 0.5 takes
    // over again.
    RunFor(1);
    EXPECT_FLOAT_EQ(time::Scale(), 0.5f);

    TimeKeeper::StopTimeIdx(endless, 1);
    TimeKeeper::StopTimeIdx(TimeKeeper::SetTimeScale(0.1f, 0.0f, true), 0);
    RunFor(0.5f);
    // The endless request is released over one second, so halfway it stands between 0.5 and 1. The
    // request for 0.1 was stopped at once and must leave no trace.
    EXPECT_NEAR(time::Scale(), 0.75f, 0.01f);
    RunFor(1);
    EXPECT_EQ(time::Scale(), 1);
}

TEST_F(TimingTest, ARequestOnRealTimeCanStopTimeAndStartItAgain) {
    TimeKeeper::SetTimeScale(0, 4, 1, 1, true);
    // Sampled at 0.5, 1.5, 2.5, 3.5 and 4.5 seconds: one second down to 0, two at rest, one back
    // up. Counted in scaled time the request could never leave 0.
    for (const float scale : {0.5f, 0.0f, 0.0f, 0.5f, 1.0f}) {
        RunFor(0.5f);
        EXPECT_NEAR(time::Scale(), scale, 0.01f);
        RunFor(0.5f);
    }
}

TEST_F(TimingTest, ARewoundBodyTurnsTheShorterWayAndStaysPut) {
    const Ref<RigidBody2D> body =
        Spawn(R"({"position": [4, 0, 0], "rotation": [0, 0, 340], "components": {"RigidBody2D": {}}})")
            ->GetComponent<RigidBody2D>();
    int completions = 0;
    HelperRoutines::RewindRigidbody(body, *body, {0, 2}, AngleAxis(20, kForward), 1, [&] { ++completions; });
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(body->Position(), Vec2(2, 1), 0.2f));
    // From 340 to 20 degrees the shorter way passes 0 at half time; the longer one would be at
    // 180.
    EXPECT_NEAR(DeltaAngle(0, body->Angle()), 0, 2);
    // Runs well past the end, so a routine that kept moving the body or completed twice would
    // show.
    RunFor(2);
    EXPECT_EQ(body->Position(), Vec2(0, 2));
    EXPECT_NEAR(body->Angle(), 20, 1e-3f);
    EXPECT_EQ(completions, 1);
}
