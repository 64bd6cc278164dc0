#include "engine/host/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/device/input.h"
#include "engine/device/platform.h"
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
    for (const Fault& fault : faults::Recorded()) {
        if (fault.isDataError) throw DataError(fault.message);
    }
    faults::Clear();
}

bool GameHasQuit() {
    return Service<Device>().wantsToQuit;
}

void Play(World& world, Window& window, FramePacer::Turn turn) {
    Service<InputQueue>().SpreadOver(turn.frames);
    for (int frame = 1; frame <= turn.frames; ++frame) {
        world.Step(turn.draws && frame == turn.frames);
        ThrowDataErrors();
        if (GameHasQuit()) return;
    }
    if (turn.draws) window.Present();
}

void RestWhileMinimised(Window& window) {
    log::Info("Minimised");
    AudioDevice* const speakers = FindService<AudioDevice>();
    if (speakers) speakers->SetSuspended(true);
    while (window.IsMinimised() && !window.WasClosed()) {
        window.WaitForEvents();
        window.HandleEvents();
    }
    if (speakers && !window.WasClosed()) speakers->SetSuspended(false);
}

}  // namespace

void RunInWindow(World& world, Window& window) {
    ThrowDataErrors();
    window.Show();
    FramePacer pacer(SecondsNow());
    while (!window.WasClosed() && !GameHasQuit()) {
        std::this_thread::sleep_for(Duration(pacer.NextFrameAt() - SecondsNow()));
        window.HandleEvents();
        if (window.IsMinimised()) {
            RestWhileMinimised(window);
            pacer = FramePacer(SecondsNow());
        } else {
            Play(world, window, pacer.TakeTurn(SecondsNow(), time::TargetFrameRate()));
        }
    }
}

}  // namespace engine
