/*
 * Keeps one event per Phase in an array sized by Save, which must therefore stay last.
 */
#include "engine/scene/phase.h"

#include <array>

#include "engine/base/service.h"

namespace engine {
namespace {

struct PhaseEvents {
    std::array<Event<>, static_cast<int>(Phase::Save) + 1> events;
};

}  // namespace

Event<>& OnPhase(Phase phase) {
    return Service<PhaseEvents>().events[static_cast<int>(phase)];
}

}  // namespace engine
