/*
 * Turns the engine's separate began, continued and ended callbacks into a single call with a
 * RelayEventType. The two base templates do that translation, for collisions and for triggers, and
 * the four concrete classes forward the result to a public action. Other code can thus react to an
 * object's contacts without being a listener itself.
 */
#pragma once

#include <functional>

#include "engine/physics/contact_listener.h"
#include "engine/physics2d/contact_listener_2d.h"

// Components that pass the contacts of their object on to an action, if one is set.
namespace game {

enum class RelayEventType { Enter, Stay, Exit };

// Contact carries its own constness: collisions are passed as const, while colliders can be
// changed by the action.
template <class Contact>
using RelayAction = std::function<void(Contact&, RelayEventType)>;

// One template serves 3D and 2D, which works because both listeners use the same callback names.
template <class Listener, class Collision>
class CollisionRelayBase : public engine::Component, public Listener {
protected:
    // The single point a concrete relay has to fill in.
    virtual void Relay(const Collision& collision, RelayEventType type) = 0;

private:
    void OnCollisionBegan(const Collision& collision) override { Relay(collision, RelayEventType::Enter); }
    void OnCollisionContinued(const Collision& collision) override { Relay(collision, RelayEventType::Stay); }
    void OnCollisionEnded(const Collision& collision) override { Relay(collision, RelayEventType::Exit); }
};

template <class Listener, class Collider>
class TriggerRelayBase : public engine::Component, public Listener {
protected:
    virtual void Relay(Collider& other, RelayEventType type) = 0;

private:
    void OnTriggerBegan(Collider& other) override { Relay(other, RelayEventType::Enter); }
    void OnTriggerContinued(Collider& other) override { Relay(other, RelayEventType::Stay); }
    void OnTriggerEnded(Collider& other) override { Relay(other, RelayEventType::Exit); }
};

class CollisionRelay : public CollisionRelayBase<engine::ContactListener, engine::Collision> {
public:
    // Holds one action; assigning another replaces it.
    RelayAction<const engine::Collision> onCollisionEvent;

private:
    void Relay(const engine::Collision& collision, RelayEventType type) override {
        // Calling an empty std::function throws, so a relay without an action has to be skipped.
        if (onCollisionEvent) onCollisionEvent(collision, type);
    }
};

class Collision2DRelay : public CollisionRelayBase<engine::ContactListener2D, engine::Collision2D> {
public:
    RelayAction<const engine::Collision2D> onCollision2DEvent;

private:
    void Relay(const engine::Collision2D& collision, RelayEventType type) override {
        if (onCollision2DEvent) onCollision2DEvent(collision, type);
    }
};

class TriggerRelay : public TriggerRelayBase<engine::ContactListener, engine::Collider> {
public:
    // Receives the other collider, not the one on this object.
    RelayAction<engine::Collider> onTriggerEvent;

private:
    void Relay(engine::Collider& other, RelayEventType type) override {
        if (onTriggerEvent) onTriggerEvent(other, type);
    }
};

class Trigger2DRelay : public TriggerRelayBase<engine::ContactListener2D, engine::Collider2D> {
public:
    RelayAction<engine::Collider2D> onTrigger2DEvent;

private:
    void Relay(engine::Collider2D& other, RelayEventType type) override {
        if (onTrigger2DEvent) onTrigger2DEvent(other, type);
    }
};

}  // namespace game
