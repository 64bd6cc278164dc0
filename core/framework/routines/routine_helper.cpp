/*
 * Runs delayed calls and interpolations as routines on one shared component. A RoutineStarter
 * makes a Job around its optional owner, builds the routine with it and passes both to Start,
 * which fills in the handle. The routine shares ownership of its Job while the list here only
 * watches it, so the list keeps no finished Job alive. After a wait, the routine asks its Job
 * whether it is still wanted before it calls back.
 */
#include "core/framework/routines/routine_helper.h"

#include "engine/scene/time.h"

namespace game {

/// What a running routine knows about itself.
struct RoutineHelper::Job {
    std::optional<engine::Ref<engine::Component>> owner;
    engine::RoutineHandle handle;

    // No owner and a lost owner are different cases. Without one the handle alone decides; with
    // one, an emptied reference makes the Job unwanted.
    bool IsWanted() const { return handle && (!owner || *owner); }

    static engine::Routine Delay(std::shared_ptr<Job> job, float delay, engine::Action call, bool unscaledTime) {
        const engine::Wait wait = unscaledTime ? engine::RealSeconds(delay) : engine::Seconds(delay);
        co_await wait;
        // Checked after the wait, since the owner may have been destroyed during it.
        if (call && job->IsWanted()) call();
    }

    /// `onUpdate` gets the ratio unclamped.
    static engine::Routine Interpolate(std::shared_ptr<Job> job, float duration, RoutineStarter::Update onUpdate,
                                       engine::Action onComplete, bool unscaledTime, bool fixedUpdate) {
        const double startTime = GetCurrentTime(unscaledTime, fixedUpdate);
        const engine::Wait step = fixedUpdate ? engine::PhysicsStep() : engine::FrameEnd();
        float ratio = 0;
        // IsWanted is not asked before this call. Start assigns the handle only after StartRoutine
        // returns, so a routine that begins inside that call would find its handle still empty.
        onUpdate(ratio);
        while (ratio < 1) {
            co_await step;
            if (!job->IsWanted()) co_return;
            const auto elapsed = static_cast<float>(GetCurrentTime(unscaledTime, fixedUpdate) - startTime);
            // With a duration of 2, an elapsed 0.5 gives 0.25, and an elapsed 2.1 gives 1.05 and
            // ends the loop. A duration of zero or less finishes on the first step instead of
            // dividing by it.
            ratio = duration > 0 ? elapsed / duration : 1;
            onUpdate(ratio);
        }
        if (onComplete && job->IsWanted()) onComplete();  // The last update may have stopped it.
    }
};

engine::RoutineHandle RoutineHelper::Start(const std::shared_ptr<Job>& job, engine::Routine routine) {
    // Entries of finished Jobs are swept out at each start, which keeps the list from growing with
    // every routine ever run.
    std::erase_if(jobs, [](const std::weak_ptr<Job>& older) { return older.expired(); });
    jobs.push_back(job);
    job->handle = StartRoutine(std::move(routine));
    return job->handle;
}

void RoutineHelper::StopRoutinesWithin(const engine::Object& root) {
    // Existing, unlike Instance, does not create the runner just to find that it has nothing to
    // stop.
    if (!Existing()) return;
    for (const std::weak_ptr<Job>& entry : Existing()->jobs) {
        const std::shared_ptr<Job> job = entry.lock();
        // The tests go from outside in: the Job is alive, it was given an owner, and that owner
        // still exists. Only then may the owner be dereferenced. The locked pointer also keeps the
        // Job alive while its own routine is being stopped.
        if (job && job->owner && *job->owner && (*job->owner)->object().IsWithin(root)) job->handle.Stop();
    }
}

void RoutineHelper::StopAllRoutines() {
    // The qualifier is needed because the static function of this class hides the inherited one;
    // without it the call would recurse.
    if (Existing()) Existing()->Component::StopAllRoutines();
}

double RoutineHelper::GetCurrentTime(bool unscaledTime, bool fixedUpdate) {
    if (fixedUpdate) return unscaledTime ? engine::time::RealPhysicsNow() : engine::time::PhysicsNow();
    return unscaledTime ? engine::time::RealNow() : engine::time::Now();
}

engine::RoutineHandle RoutineStarter::DelayedCall(float delay, engine::Action delayedCall, bool unscaledTime) const {
    const auto job = std::make_shared<RoutineHelper::Job>(owner);
    return RoutineHelper::Instance()->Start(
        job, RoutineHelper::Job::Delay(job, delay, std::move(delayedCall), unscaledTime));
}

engine::RoutineHandle RoutineStarter::Lerp(float duration, Update onUpdate, engine::Action onComplete,
                                           bool unscaledTime, bool fixedUpdate) const {
    const Update step = [onUpdate = std::move(onUpdate)](float ratio) {
        // The clamp belongs here because Interpolate passes the ratio raw: a last step of 1.05
        // reaches the caller as exactly 1.
        if (onUpdate) onUpdate(engine::Clamp01(ratio));
    };
    return Interpolate(duration, step, std::move(onComplete), unscaledTime, fixedUpdate);
}

engine::RoutineHandle RoutineStarter::Lerp(float duration, engine::Curve curve, Update onUpdate,
                                           engine::Action onComplete, bool unscaledTime, bool fixedUpdate) const {
    // The curve is read at the raw ratio, so that one which runs on past 1 shows it on the last step.
    const Update step = [curve = std::move(curve), onUpdate = std::move(onUpdate)](float ratio) {
        if (onUpdate) onUpdate(curve.Evaluate(ratio));
    };
    return Interpolate(duration, step, std::move(onComplete), unscaledTime, fixedUpdate);
}

engine::RoutineHandle RoutineStarter::Interpolate(float duration, Update onRatio, engine::Action onComplete,
                                                  bool unscaledTime, bool fixedUpdate) const {
    const auto job = std::make_shared<RoutineHelper::Job>(owner);
    return RoutineHelper::Instance()->Start(
        job, RoutineHelper::Job::Interpolate(job, duration, std::move(onRatio), std::move(onComplete), unscaledTime,
                                             fixedUpdate));
}

}  // namespace game
