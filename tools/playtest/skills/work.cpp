/*
 * Runs a gesture in one-second stretches, taking a numbered picture after each that did not finish
 * it, and lifts the finger when it is done or after ten.
 */
#include "tools/playtest/skills/work.h"

namespace playtest {
namespace {

constexpr float kLongestGesture = 10;

}  // namespace

void Work(Player& player, const std::string& name, const std::function<engine::Vec2(float)>& path,
          const Hand::Condition& isDone) {
    for (int second = 0; second < kLongestGesture; ++second) {
        // Adding the seconds already gone keeps the path continuous across stretches.
        if (player.hand.Follow([&](float seconds) { return path(seconds + float(second)); }, isDone, 1)) break;
        player.observer.Shoot(name + '-' + std::to_string(second));
    }
    player.hand.Release();
}

}  // namespace playtest
