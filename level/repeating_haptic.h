#pragma once

#include "engine/scene/component.h"

namespace game {

/// The pulse that goes with shaking, stirring and pouring.
class RepeatingHaptic {
public:
    /// Pulses at once, unless it is already running. It ends with `owner` at the latest.
    void Start(engine::Component& owner);
    void Stop() const { routine.Stop(); }

private:
    engine::RoutineHandle routine;
};

}  // namespace game
