#pragma once

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"

namespace game {

/// Sits above the screens. One that hid the kitchen ends its closing with the event "LiftCurtain?".
class CurtainCue : public engine::Component {
public:
    static void Describe(engine::Schema<CurtainCue>& schema) {
        schema.Field("curtain", &CurtainCue::curtain);
        schema.Operation("LiftCurtain", &CurtainCue::LiftCurtain);
    }

private:
    void LiftCurtain() { curtain->Play("Lift"); }

    engine::Ref<engine::Animator> curtain;
};

}  // namespace game
