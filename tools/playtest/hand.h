#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/math/vector.h"

namespace playtest {

/// The player's only way to act: one finger, on the screen, at a person's pace. The game runs while it moves.
class Hand {
public:
    using Condition = std::function<bool()>;

    /// `frame` runs one frame of the game.
    explicit Hand(engine::Action frame) : frame(std::move(frame)) {}

    void Wait(float seconds);
    /// False if it gave up after `seconds`.
    bool WaitUntil(const Condition& holds, float seconds);

    void Press(engine::Vec2 point);
    void Release();
    void Tap(engine::Vec2 point);

    /// In a straight line.
    void DragTo(engine::Vec2 point);
    /// Chases `path`, a point for each second since the start, until `isDone` or for `seconds`.
    bool Follow(const std::function<engine::Vec2(float)>& path, const Condition& isDone, float seconds);

    engine::Vec2 Position() const { return position; }

private:
    void StepTowards(engine::Vec2 point);

    engine::Action frame;
    engine::Vec2 position;
};

}  // namespace playtest
