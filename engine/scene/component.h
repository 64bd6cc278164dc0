#pragma once

#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
class Object;
struct Description;
template <class T>
class Schema;

struct ComponentType {
    std::unique_ptr<Component> (*create)();
    const Description& description;
};

/// One behaviour of an object. A constructor only sets defaults: templates are made of components too, and a
/// component has no object and no authored values until OnCreated.
class Component : public Tracked {
public:
    static void Describe(Schema<Component>&) {}

    Object& object() const { return *owner; }
    Transform& transform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the tree.
    bool IsActiveAndEnabled() const;

    /// Runs it up to its first wait. It ends early when the object is deactivated or this component destroyed, and
    /// does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `function`; an exception becomes a fault of this component instead of leaving.
    template <class Function>
    void Guarded(Function&& function) const {
        try {
            function();
        } catch (const std::exception& error) {
            RecordFault(error);
        }
    }

    const ComponentType& Type() const { return *type; }
    /// This component as its Description takes it.
    void* DescribedInstance() { return dynamic_cast<void*>(this); }
    /// Whoever writes described fields from outside, as an animator does, calls this afterwards.
    virtual void OnFieldsChanged() {}

protected:
    /// Once, when its object is first active, enabled or not. All of a tree is created before any of it is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first OnPhysicsStep, OnFrame or OnLateFrame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    /// Its object has stopped being active in the tree, enabled or not. Comes before OnDisabled.
    virtual void OnDeactivated() {}
    /// Only if OnCreated has run. References to the rest of what is being destroyed still hold.
    virtual void OnDestroyed() {}

    /// Lower goes first in a frame; equals go in the order in which they were enabled.
    virtual int FrameOrder() const { return 0; }

private:
    friend class Object;
    friend class Scene;
    friend class Scheduler;

    void CreateIfActive();
    void Deactivate();
    /// Calls OnEnabled or OnDisabled if either is due.
    void RefreshRunning();
    void ShutDown();
    void RecordFault(const std::exception& error) const;

    Object* owner = nullptr;
    const ComponentType* type = nullptr;
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool isCreated = false;
    bool isRunning = false;  ///< Between OnEnabled and OnDisabled.
    bool isStarted = false;
    bool isListed = false;  ///< In the scene's list of components to call.
    bool isShutDown = false;
};

}  // namespace engine
