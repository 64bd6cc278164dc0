#pragma once

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace engine {

class Object;

/// In screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
};

/// For a component. A press goes to every such listener of one object: the nearest, from what was hit upwards,
/// that has any.
class PointerClickListener {
public:
    /// The pointer was released over what it pressed, and dragged nothing in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
    /// Whether a release would now be a click.
    virtual void OnPressedChanged(bool /*isPressed*/) {}

protected:
    ~PointerClickListener() = default;
};

/// For a component: the nearest, from what was hit upwards, follows the press.
class PointerDragListener {
public:
    virtual void OnGrabbed() = 0;
    /// Each frame once the pointer has left the spot; that cancels the click.
    virtual void OnDragged(const PointerEvent& event) = 0;
    virtual void OnLetGo() = 0;

protected:
    ~PointerDragListener() = default;
};

/// The topmost object of the interface that catches the pointer at that screen point, however faded or disabled.
Ref<Object> HitTest(Vec2 screenPoint);
/// The object whose listeners would get a click there.
Ref<Object> ClickTargetAt(Vec2 screenPoint);
/// In the frame of a press or a release it tells how things stood before any button acted.
bool IsPointerOverInterface();

}  // namespace engine
