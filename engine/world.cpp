/*
 * Brings up the engine's services for one run and drives them frame by frame. The constructor
 * fills the shared services and the destructor takes them down, so the class itself holds no
 * state. Step fixes the order in which input, physics, component callbacks, routines and phases
 * follow one another within a frame.
 */
#include "engine/world.h"

#include <stdexcept>

#include "engine/assets/project_settings.h"
#include "engine/assets/resources.h"
#include "engine/assets/scenes.h"
#include "engine/base/faults.h"
#include "engine/base/random.h"
#include "engine/device/input.h"
#include "engine/engine_types.h"
#include "engine/scene/layers.h"
#include "engine/scene/phase.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Turns a std::exception into a recorded fault, so that a failure in one phase does not keep the
// later phases from running.
template <class Function>
void Guarded(std::string_view place, Function function) {
    try {
        function();
    } catch (const std::exception& error) {
        faults::Record(std::string(place), error);
    }
}

void Run(Phase phase) {
    Guarded(EnumName(phase), [phase] { OnPhase(phase).Raise(); });
}

}  // namespace

World::World(const WorldDef& def) {
    // Stands outside the try, because the catch would otherwise destroy the services of the world
    // that already exists.
    if (FindService<Scene>()) throw std::logic_error("there is a world already");
    try {
        Service<Scene>();
        Service<Random>() = Random(def.seed);
        resources::SetFolders(def.resourceFolders);
        AddEngineTypes(Service<TypeRegistry>());
        layers::Define(ProjectSettings::Instance().layers);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the services are taken
        // down here.
        DestroyServices();
        throw;
    }
}

World::~World() {
    Service<Scene>().Clear();
    DestroyServices();
}

void World::Step(bool draw) {
    Scene& scene = Service<Scene>();
    Scheduler& routines = Service<Scheduler>();

    time::BeginFrame();
    Service<InputQueue>().BeginFrame();
    Run(Phase::Interface);

    // Repeats for as long as a step is due, so a frame may hold none or several.
    while (time::BeginPhysicsStep()) {
        scene.StartNewComponents();
        scene.CallPhysicsStep();
        Run(Phase::Physics);
        routines.Resume(Scheduler::Moment::PhysicsStep);
    }
    Run(Phase::Interpolation);

    scene.StartNewComponents();
    scene.CallFrame();
    routines.Resume(Scheduler::Moment::Frame);
    Run(Phase::Animation);
    scene.StartNewComponents();
    scene.CallLateFrame();
    Run(Phase::LateAnimation);
    Run(Phase::Particles);
    Run(Phase::Layout);
    if (draw) Run(Phase::Draw);

    routines.Resume(Scheduler::Moment::FrameEnd);
    scene.DestroyWhatIsDue();
    Guarded("scene load", scenes::CarryOutLoad);
    Run(Phase::Audio);
    Run(Phase::Save);
}

}  // namespace engine
