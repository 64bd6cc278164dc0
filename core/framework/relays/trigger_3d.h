#pragma once

#include "core/framework/relays/relays.h"
#include "engine/assets/describe.h"

namespace game {

/// Makes its object's collider a trigger, and reports what overlaps it.
class Trigger3D : public TriggerRelayBase<engine::ContactListener, engine::Collider> {
public:
    using EventType = RelayEventType;

    /// Empty while the object has no collider.
    engine::Ref<engine::Collider> col();

    /// Leaves the object with one collider, a trigger of kind T, on the layer "Trigger".
    template <class T>
    engine::Ref<T> EnsureCollider() {
        const engine::Ref<T> kept = object().GetOrAddComponent<T>();
        KeepOnly(*kept);
        return kept;
    }

    engine::Event<EventType, engine::Collider&, Trigger3D&> onTriggerEvent;

private:
    void OnCreated() override;
    void Relay(engine::Collider& other, EventType type) override { onTriggerEvent.Raise(type, other, *this); }
    void KeepOnly(engine::Collider& kept);

    engine::Ref<engine::Collider> _col;
};

}  // namespace game
