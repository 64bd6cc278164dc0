/*
 * Moves a component through its life: created, running or not, and shut down. The flags record
 * which callbacks have been made, and RefreshRunning compares them with the present state to make
 * the one that is due. Callbacks run through Guarded, so a standard exception in one is recorded
 * as a fault and the change of state stands.
 */
#include "engine/scene/component.h"

#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/data/description.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace engine {

Transform& Component::transform() const {
    return owner->transform();
}

void Component::SetEnabled(bool enabled) {
    this->enabled = enabled;
    RefreshRunning();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !isShutDown && owner && owner->IsActiveInTree();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (isShutDown || !owner->IsActiveInTree()) {
        log::Warning("A routine was not started, as {} is inactive", owner->Path());
        return {};
    }
    return Service<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : routines) routine.Stop();
    routines.clear();
}

void Component::CreateIfActive() {
    if (isCreated || isShutDown || !owner->IsActiveInTree()) return;
    isCreated = true;
    Guarded([this] { OnCreated(); });
}

void Component::Deactivate() {
    StopAllRoutines();
    if (isCreated) Guarded([this] { OnDeactivated(); });
}

void Component::RefreshRunning() {
    if (isRunning == (isCreated && IsActiveAndEnabled())) return;
    // Flipped before the callback, so that a callback which calls SetEnabled is judged against the
    // new state.
    isRunning = !isRunning;
    if (isRunning) Service<Scene>().List(*this);
    Guarded([this] { isRunning ? OnEnabled() : OnDisabled(); });
}

void Component::ShutDown() {
    if (isShutDown) return;
    // Set first, as it makes IsActiveAndEnabled false: RefreshRunning then disables a running
    // component before OnDestroyed.
    isShutDown = true;
    StopAllRoutines();
    RefreshRunning();
    if (isCreated) Guarded([this] { OnDestroyed(); });
}

void Component::RecordFault(const std::exception& error) const {
    faults::Record(fmt::format("{} ({})", owner->Path(), type->description.typeName), error);
}

}  // namespace engine
