/*
 * Feeds presses, moves and releases into an InputQueue and reads them back frame by frame as short
 * words, to check that quick gestures are neither lost nor bunched up.
 */
#include "engine/device/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// One word a frame: Down, Held, Up or - for the button, then the pointer's x.
std::string Frames(InputQueue& queue, int count) {
    std::string words;
    for (int i = 0; i < count; ++i) {
        queue.BeginFrame();
        const InputQueue::Frame& frame = queue.Current();
        words += frame.wentDown ? 'D' : frame.isHeld ? 'H' : frame.wentUp ? 'U' : '-';
        words += std::to_string(std::lround(frame.position.x)) + ' ';
    }
    return words;
}

TEST(InputQueueTest, GesturesWithinOneFrameArePlayedOutInFull) {
    InputQueue queue;
    queue.Press({10, 0});
    queue.Release({10, 0});
    queue.Press({20, 0});
    queue.Move({25, 0});
    queue.Release({30, 0});
    queue.Release({40, 0});
    // The last release finds no button down, so it only moves the pointer.
    EXPECT_EQ(Frames(queue, 6), "D10 U10 D20 H30 U30 -40 ");
}

TEST(InputQueueTest, ADragIsSpreadOverCatchUpFrames) {
    InputQueue queue;
    queue.Press({0, 0});
    queue.Move({10, 0});
    queue.Move({90, 0});
    // After the press, three frames share the way to 90 in steps of 30.
    queue.SpreadOver(4);
    EXPECT_EQ(Frames(queue, 5), "D0 H30 H60 H90 H90 ");
}

}  // namespace
}  // namespace engine
