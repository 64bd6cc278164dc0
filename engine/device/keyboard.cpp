/*
 * Collects strokes as they come and, in each Interface phase, makes them the current ones in place
 * of the last frame's.
 */
#include "engine/device/keyboard.h"

#include <algorithm>
#include <utility>

#include "engine/base/service.h"
#include "engine/scene/phase.h"

namespace engine {

Keyboard::Keyboard() {
    OnPhase(Phase::Interface).Subscribe([this] { current = std::exchange(queued, {}); });
}

const std::vector<Keyboard::Stroke>& Keyboard::Strokes() {
    return Service<Keyboard>().current;
}

bool Keyboard::WasPressed(Key key) {
    // Typed text leaves `key` at its default, Space, so without the test for empty text each
    // letter would count as Space.
    return std::ranges::any_of(Strokes(), [key](const Stroke& each) { return each.text.empty() && each.key == key; });
}

}  // namespace engine
