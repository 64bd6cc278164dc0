/*
 * Runs a value over time, one step per frame, and uses that to count a label up.
 */
#include "ui/framework/count_up.h"

#include <cmath>

#include "engine/gui/label.h"
#include "engine/scene/time.h"

namespace game {

engine::Routine Sweep(float from, float to, float seconds, std::function<void(float)> show) {
    // From 0 to 100 in 2 seconds, 0.5 seconds left shows 75. With no time at all the loop is
    // skipped and only `to` is shown.
    for (float left = seconds; left > 0; left -= engine::time::FrameTime()) {
        show(engine::Lerp(from, to, 1 - left / seconds));
        co_await engine::NextFrame();
    }
    show(to);
}

engine::Routine CountUp(engine::Ref<engine::Label> label, std::string prefix, int total, float seconds) {
    return Sweep(0, total, seconds, [label, prefix = std::move(prefix)](float value) {
        label->SetText(prefix + std::to_string(static_cast<int>(std::ceil(value))));
    });
}

}  // namespace game
