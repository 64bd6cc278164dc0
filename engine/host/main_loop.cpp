/*
 * Runs the world against the clock: each pass sleeps until the pacer's next frame is due, handles
 * window events, then steps the frames owed and shows at most the last of them. Recorded faults
 * are checked before the window appears and after each step, so a data error surfaces as an
 * exception right where it arose. A minimised window leaves this cycle for a blocking wait, and
 * the pacer is made anew afterwards.
 */
#include "engine/host/main_loop.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include <time.h>
#include <unistd.h>

#include "engine/audio/audio_device.h"
#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/device/input.h"
#include "engine/device/platform.h"
#include "engine/host/allocator.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/window.h"
#include "engine/scene/time.h"
#include "engine/world.h"

namespace engine {
namespace {

using Duration = std::chrono::duration<double>;

double SecondsNow() {
    return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Clears the others, which the log has, because only the first few are ever recorded.
void ThrowDataErrors() {
    // The first data error in order of recording wins. Throwing skips Clear, so the records then
    // stay in place.
    for (const Fault& fault : faults::Recorded()) {
        if (fault.isDataError) throw DataError(fault.message);
    }
    faults::Clear();
}

/// Since the process was started, from the kernel's record of it; nothing when that cannot be read.
std::optional<double> SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    // The process name stands in brackets and may itself hold spaces or brackets, so fields are
    // counted from the last closing one.
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    // After the name come the state (field 3) and, as field 22, the start in clock ticks since boot.
    constexpr int kFieldsBeforeStart = 19;
    std::string skipped;
    // Skips fields 3 to 21. On a short line the stream fails here, and the read below then gives
    // nothing.
    for (int field = 0; field < kFieldsBeforeStart && fields >> skipped;) ++field;
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return std::nullopt;
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    // With 100 ticks a second, a start at 5000 ticks and a clock at 50.25 s give 0.25 s.
    return now.tv_sec + now.tv_nsec * 1e-9 - static_cast<double>(startTicks) / sysconf(_SC_CLK_TCK);
}

bool GameHasQuit() {
    return Service<Device>().wantsToQuit;
}

void Play(World& world, Window& window, FramePacer::Turn turn) {
    Service<InputQueue>().SpreadOver(turn.frames);
    for (int frame = 1; frame <= turn.frames; ++frame) {
        // Earlier frames of the turn only catch up the logic; drawing them would cost time for
        // pictures nobody sees.
        world.Step(turn.draws && frame == turn.frames);
        ReturnLongFreedMemory();
        ThrowDataErrors();
        if (GameHasQuit()) return;
    }
    if (!turn.draws) return;
    window.Present();
    static bool hasShownAFrame = false;
    // Only the first picture of the process gets past this line.
    if (std::exchange(hasShownAFrame, true)) return;
    if (const std::optional<double> seconds = SecondsSinceProcessStart()) {
        log::Info("First frame shown {:.0f} ms after the start", *seconds * 1000);
    }
}

void RestWhileMinimised(Window& window) {
    log::Info("Minimised");
    AudioDevice* const speakers = FindService<AudioDevice>();
    if (speakers) speakers->SetSuspended(true);
    while (window.IsMinimised() && !window.WasClosed()) {
        window.WaitForEvents();
        window.HandleEvents();
    }
    // After a close while minimised the sound stays suspended, as the loop is about to end.
    if (speakers && !window.WasClosed()) speakers->SetSuspended(false);
}

}  // namespace

void RunInWindow(World& world, Window& window) {
    ThrowDataErrors();
    window.Show();
    FramePacer pacer(SecondsNow());
    while (!window.WasClosed() && !GameHasQuit()) {
        // When the frame is already overdue the duration is negative and the sleep returns at
        // once.
        std::this_thread::sleep_for(Duration(pacer.NextFrameAt() - SecondsNow()));
        window.HandleEvents();
        if (window.IsMinimised()) {
            RestWhileMinimised(window);
            // The old pacer would count the whole rest as time owed and run a burst of frames.
            pacer = FramePacer(SecondsNow());
        } else {
            Play(world, window, pacer.TakeTurn(SecondsNow(), time::TargetFrameRate()));
        }
    }
}

}  // namespace engine
