/*
 * Turns a click that Control accepts into onClick; Control checks interactable before it calls
 * Activate.
 */
#pragma once

#include "engine/gui/control.h"
#include "engine/scene/bound_event.h"

namespace engine {

class Button final : public Control {
public:
    static void Describe(Schema<Button>& schema);

    BoundEvent<> onClick;

private:
    void Activate() override { onClick.Raise(); }
};

}  // namespace engine
