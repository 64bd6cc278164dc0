#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

struct RunningRoutine {
    std::optional<Routine> outermost;
    std::coroutine_handle<> innermost;  ///< The frame that waits.
    Ref<Component> owner;
    Wait::Kind wait = Wait::Kind::Seconds;
    double wakeTime = 0;
    std::int64_t waitFrame = 0;
    bool hasEnded = false;
};

/// Resumes the world's routines, oldest first.
class Scheduler {
public:
    enum class Moment { Frame, FrameEnd, PhysicsStep };

    /// Runs it up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    void Resume(Moment moment);

private:
    static void Run(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace engine
