/*
 * Runs a FramePacer against a made-up clock, so ten seconds pass at once and without real
 * sleeping. Each turn says how many game frames are due and whether to draw, and a draw moves the
 * clock on by what the display costs.
 */
#include "engine/host/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

struct Tally {
    int frames = 0;
    int draws = 0;
    int mostFramesAtOnce = 0;
};

/// Ten seconds of a loop that sleeps when it may. `afterDrawing` says when a draw begun at some time returns.
template <class Display>
Tally RunTenSeconds(int drawsPerSecond, Display afterDrawing) {
    FramePacer pacer(0);
    Tally tally;
    // Sleeps until the next frame is due, but a draw that ran past that moment leaves the clock
    // where it is.
    for (double now = 0; now < 10; now = std::max(now, pacer.NextFrameAt())) {
        const FramePacer::Turn turn = pacer.TakeTurn(now, drawsPerSecond);
        tally.frames += turn.frames;
        tally.draws += turn.draws;
        tally.mostFramesAtOnce = std::max(tally.mostFramesAtOnce, turn.frames);
        if (turn.draws) now = afterDrawing(now);
    }
    return tally;
}

}  // namespace

TEST(FramePacer, TheGameKeepsItsSpeedWhateverDrawingCosts) {
    // The game runs at 60 frames a second whatever is drawn. Asking for 240 draws still gives 600,
    // one for each frame, and a draw of 0.025 seconds leaves time for 400.
    const struct {
        double drawSeconds;
        int drawsPerSecond, draws;
    } cases[] = {{0.001, 60, 600}, {0.001, 240, 600}, {0.001, 30, 300}, {0.025, 60, 400}, {0.1, 60, 100}};
    for (const auto& test : cases) {
        const Tally tally = RunTenSeconds(test.drawsPerSecond, [&](double now) { return now + test.drawSeconds; });
        EXPECT_NEAR(tally.frames, 600, 7) << test.drawSeconds;
        EXPECT_NEAR(tally.draws, test.draws, 2) << test.drawSeconds;
    }
}

TEST(FramePacer, ADisplayThatRefreshesJustAsFramesFallDueShowsEachOfThem) {
    int refresh = 1;
    const Tally tally = RunTenSeconds(60, [&](double) {
        ++refresh;
        // Refreshes come 1/60 of a second apart with up to a millisecond of jitter either way.
        // Without some tolerance a frame would now and then slip, and two would fall due together.
        return refresh / 60.0 + 0.001 * std::sin(refresh * 2.0);
    });
    EXPECT_EQ(tally.mostFramesAtOnce, 1);
}

TEST(FramePacer, ALongHitchIsForgotten) {
    FramePacer pacer(0);
    // The backlog is capped and the rest dropped, so a millisecond later nothing is due.
    EXPECT_EQ(pacer.TakeTurn(1e9, 60).frames, FramePacer::kMostFramesAtOnce);
    EXPECT_EQ(pacer.TakeTurn(1e9 + 0.001, 60).frames, 0);
    EXPECT_EQ(pacer.TakeTurn(1e9 + 0.02, 60).frames, 1);
}
