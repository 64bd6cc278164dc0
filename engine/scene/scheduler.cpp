/*
 * Drives coroutines from one wait to the next. Start runs a routine to its first wait, where
 * Wait::await_suspend notes which coroutine is waiting and for what, and control returns to Run.
 * Resume then continues the routines that are due at the given moment and drops the ended ones.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// So that a wait of 0.1f, which is a little over 0.1, takes six frames and not seven.
constexpr double kRounding = 1e-5;

double Clock(Wait::Kind kind) {
    return kind == Wait::Kind::RealSeconds ? time::RealNow() : time::Now();
}

bool IsDue(const RunningRoutine& routine, Scheduler::Moment moment) {
    if (routine.wait == Wait::Kind::FrameEnd) return moment == Scheduler::Moment::FrameEnd;
    if (routine.wait == Wait::Kind::PhysicsStep) return moment == Scheduler::Moment::PhysicsStep;
    // The frame check keeps Seconds(0) from resuming in the frame it began. It is due in the next
    // one even at time scale 0, since its wake time is not after Now.
    return moment == Scheduler::Moment::Frame && routine.waitFrame != time::FrameCount() &&
           Clock(routine.wait) + kRounding >= routine.wakeTime;
}

}  // namespace

void Wait::await_suspend(Routine::Frame waiting) const {
    RunningRoutine& routine = *waiting.promise().running;
    routine.innermost = waiting;
    routine.wait = kind;
    routine.wakeTime = Clock(kind) + seconds;
    routine.waitFrame = time::FrameCount();
}

RoutineHandle::operator bool() const {
    const auto running = routine.lock();
    return running && !running->hasEnded;
}

void RoutineHandle::Stop() const {
    // Only marks it, as the coroutine may be executing right now; Resume drops it later.
    if (const auto running = routine.lock()) running->hasEnded = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    routine.frame.promise().running = running.get();
    running->innermost = routine.frame;
    running->outermost.emplace(std::move(routine));
    running->owner = owner;
    routines.push_back(running);

    // The owner learns of it first, in case its first steps deactivate the owner.
    RoutineHandle handle(running);
    std::erase_if(owner.routines, [](const RoutineHandle& older) { return !older; });
    owner.routines.push_back(handle);
    Run(*running);
    return handle;
}

void Scheduler::Resume(Moment moment) {
    const std::size_t count = routines.size();  // Those started meanwhile wait for the next time.
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the shared routine and not to the vector's slot, which may move when Start
        // appends.
        RunningRoutine& routine = *routines[i];
        if (!routine.hasEnded && IsDue(routine, moment)) Run(routine);
    }
    std::erase_if(routines, [](const auto& routine) { return routine->hasEnded; });
}

void Scheduler::Run(RunningRoutine& routine) {
    routine.innermost.resume();
    // A nested routine that finishes passes straight on to its caller within resume, so only the
    // outermost decides the end.
    if (!routine.outermost->frame.done()) return;
    routine.hasEnded = true;
    // Rethrows, inside the owner's guard, an exception that escaped the routine.
    routine.owner->Guarded([&routine] { routine.outermost->await_resume(); });
}

}  // namespace engine
