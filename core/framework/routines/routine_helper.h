#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/framework/routines/routine_starter.h"
#include "core/framework/singletons/singleton_component.h"

namespace game {

/// The shared runner of delayed calls and interpolations. They run on its own object, so deactivating whoever started
/// them, or loading a scene, does not stop them.
///
///     RoutineHelper::For(this).DelayedCall(0.5f, [this] { Open(); });     // Ends when this is destroyed.
///     RoutineHelper::DelayedCall(0.5f, [] { ... });                       // Belongs to nobody.
///
/// Callbacks that use their starter want the first form. RoutineStarter documents the operations.
class RoutineHelper : public SingletonCreate<RoutineHelper> {
public:
    /// For an interpolation that is a record of its own, in place of a delegate.
    template <class T>
    struct LerpDataBase {
        virtual ~LerpDataBase() = default;
        virtual T Lerp(T startVal, T endVal, float t) = 0;
    };

    static RoutineStarter For(engine::Component* owner) { return RoutineStarter(*owner); }

    static engine::RoutineHandle DelayedCall(float delay, engine::Action delayedCall, bool unscaledTime = false) {
        return RoutineStarter().DelayedCall(delay, std::move(delayedCall), unscaledTime);
    }

    /// Any form of RoutineStarter::Lerp. An absent callback is written `nullptr`.
    template <class... Arguments>
    static engine::RoutineHandle Lerp(Arguments&&... arguments) {
        return RoutineStarter().Lerp(std::forward<Arguments>(arguments)...);
    }

    /// None of its callbacks runs afterwards. Harmless when the handle is empty or the routine has ended.
    static void StopRoutine(const engine::RoutineHandle& routine) { routine.Stop(); }
    /// Stops, now, all that was started for a component on or below `root`.
    static void StopRoutinesWithin(const engine::Object& root);
    static void StopAllRoutines();

    /// The clock, in seconds, that an interpolation with these flags follows.
    static double GetCurrentTime(bool unscaledTime, bool fixedUpdate);

private:
    friend class RoutineStarter;
    struct Job;

    engine::RoutineHandle Start(const std::shared_ptr<Job>& job, engine::Routine routine);

    std::vector<std::weak_ptr<Job>> jobs;
};

}  // namespace game
