#pragma once

#include <deque>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace engine {

/// The finger and the back key in this frame. Positions are screen pixels.
namespace input {

Vec2 PointerPosition();
/// Since the previous frame.
Vec2 PointerDelta();
bool PointerWentDown();
/// Also in the frame in which it went down.
bool PointerIsHeld();
bool PointerWentUp();
bool BackWasPressed();

}  // namespace input

/// Turns events, which come whenever they like, into frames: no press is lost, a drag is seen to its end before its
/// release, and a released frame lies between two presses. A service, filled by the host.
class InputQueue {
public:
    struct Frame {
        Vec2 position;
        Vec2 delta;
        bool wentDown = false;
        bool isHeld = false;
        bool wentUp = false;
        bool backWasPressed = false;
    };

    void Move(Vec2 position);
    void Press(Vec2 position);
    void Release(Vec2 position);
    void PressBack() { ++backPresses; }

    /// The next `frames` frames run in one go, to catch up; each gets its share of the queued movement.
    void SpreadOver(int frames) { framesToSpread = frames; }

    /// For something that covers the game. From the next frame on, and for as long as `holder` lives, the game sees no
    /// finger and no back key. A finger that is down lifts, and one that comes down meanwhile is never seen.
    void Reserve(Ref<Tracked> holder) { holders.push_back(holder); }
    bool IsReserved() const;

    void BeginFrame();
    /// What the game sees.
    const Frame& Current() const { return gameFrame; }
    /// What really happens, for whoever reserved the input and for the interface's own hit testing.
    const Frame& Actual() const { return frame; }

private:
    enum class Kind { Move, Press, Release };
    struct PointerEvent {
        Kind kind;
        Vec2 position;
    };

    void FollowMoves();
    void PassOnToGame();

    std::deque<PointerEvent> events;
    Frame frame;
    Frame gameFrame;
    std::vector<Ref<Tracked>> holders;
    bool willBeHeld = false;  ///< Once the queue has run out.
    int backPresses = 0;
    int framesToSpread = 1;
};

}  // namespace engine
