#pragma once

#include <optional>
#include <vector>

#include "engine/gui/pointer.h"
#include "engine/scene/component.h"

namespace engine {

/// Turns the pointer's frames into clicks and drags.
class PointerRouter {
public:
    static Ref<Object> ClickTargetOf(Ref<Object> hit);

    void Update();
    bool IsOverInterface() const;

private:
    void Press(Ref<Object> hit);
    void Hold();
    void Release(Ref<Object> hit);
    void SetPressed(bool isPressed);

    PointerEvent event;
    Ref<Object> clickTarget;
    Ref<Component> dragged;
    bool isPressed = false;
    bool isDragging = false;
    std::optional<bool> wasOverInterface;  ///< Set in the frames in which listeners may change the answer.
};

}  // namespace engine
