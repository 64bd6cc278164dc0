#pragma once

#include "engine/scene/component.h"

namespace game {

/// Lets the events of an animation vibrate the phone.
class HapticAnimationEvent : public engine::Component {
public:
    static void Describe(engine::Schema<HapticAnimationEvent>& schema);

    void HeavyHaptic();
    void MediumHaptic();
    void LightHaptic();
    /// For an animation that calls for attention: silent while the player is busy with something else.
    void Notification();
    void SetInterstate(bool ispaused) { isInterOpen = ispaused; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool isInterOpen = false;
};

}  // namespace game
