/*
 * Queues pointer events as they arrive and turns them into one state per frame. BeginFrame follows
 * the queued moves, takes at most one press or release, and then decides what the game may see.
 * Two frames result: the actual one, and the game's, which goes quiet while a holder reserves the
 * input. The free functions read the game's.
 */
#include "engine/device/input.h"

#include <algorithm>
#include <utility>

#include "engine/base/service.h"

namespace engine {

Vec2 input::PointerPosition() {
    return Service<InputQueue>().Current().position;
}
Vec2 input::PointerDelta() {
    return Service<InputQueue>().Current().delta;
}
bool input::PointerWentDown() {
    return Service<InputQueue>().Current().wentDown;
}
bool input::PointerIsHeld() {
    return Service<InputQueue>().Current().isHeld;
}
bool input::PointerWentUp() {
    return Service<InputQueue>().Current().wentUp;
}
bool input::BackWasPressed() {
    return Service<InputQueue>().Current().backWasPressed;
}

void InputQueue::Move(Vec2 position) {
    events.push_back({Kind::Move, position});
}

void InputQueue::Press(Vec2 position) {
    // A press while the finger is already due to be down counts as a move, so presses and releases
    // alternate in the queue.
    events.push_back({std::exchange(willBeHeld, true) ? Kind::Move : Kind::Press, position});
}

void InputQueue::Release(Vec2 position) {
    // The move comes first so that the drag reaches its last position before the release. A
    // release without a press leaves only this move.
    Move(position);
    if (std::exchange(willBeHeld, false)) events.push_back({Kind::Release, position});
}

bool InputQueue::IsReserved() const {
    return std::ranges::any_of(holders, [](const Ref<Tracked>& holder) { return static_cast<bool>(holder); });
}

void InputQueue::BeginFrame() {
    const Vec2 previous = frame.position;
    frame = {.position = previous, .isHeld = frame.isHeld, .backWasPressed = backPresses > 0};
    // One back press per frame: two that arrive together show in two successive frames.
    if (frame.backWasPressed) --backPresses;

    FollowMoves();
    // A held finger that moved in this frame keeps its release for a later one, so the game sees
    // the end of the drag while still held.
    const bool isDragging = frame.isHeld && frame.position != previous;
    if (!events.empty() && events.front().kind != Kind::Move && !isDragging) {
        frame.isHeld = frame.wentDown = events.front().kind == Kind::Press;
        frame.wentUp = !frame.wentDown;
        frame.position = events.front().position;
        events.pop_front();
    }
    frame.delta = frame.position - previous;
    framesToSpread = std::max(framesToSpread - 1, 1);
    PassOnToGame();
}

void InputQueue::PassOnToGame() {
    std::erase(holders, nullptr);
    // A finger that came down while the input was reserved stays hidden after the holder is gone,
    // until its next press.
    const bool missedThePress = (frame.isHeld || frame.wentUp) && !frame.wentDown && !gameFrame.isHeld;
    if (IsReserved() || missedThePress) {
        // A finger the game saw as held lifts once, where the game last saw it; the next such
        // frame has no `wentUp`.
        gameFrame = {.position = gameFrame.position, .wentUp = gameFrame.isHeld};
    } else {
        gameFrame = frame;
    }
}

void InputQueue::FollowMoves() {
    float pathLength = 0;
    Vec2 pathEnd = frame.position;
    for (auto event = events.begin(); event != events.end() && event->kind == Kind::Move; ++event) {
        pathLength += Distance(std::exchange(pathEnd, event->position), event->position);
    }

    const bool spreads = frame.isHeld && framesToSpread > 1;
    // The share is worked out anew each frame. A straight path of 30 pixels over 3 frames gives 30
    // / 3 = 10, then 20 / 2 = 10, and the last frame takes all that remains.
    float share = pathLength / static_cast<float>(framesToSpread);
    while (!events.empty() && events.front().kind == Kind::Move) {
        const float distance = Distance(frame.position, events.front().position);
        if (spreads && distance > share) {
            frame.position = MoveTowards(frame.position, events.front().position, share);
            return;
        }
        share -= distance;
        frame.position = events.front().position;
        events.pop_front();
    }
}

}  // namespace engine
