/*
 * Follows one finger from press to release and tells the listeners of the objects it meets.
 * Update() reads the frame and calls Press, Hold or Release, which share the click target and the
 * drag listener chosen at the press. The two are independent: a button inside a scroll view can be
 * pressed while the view waits for a drag, and once the drag begins the click is given up.
 */
#include "engine/gui/pointer_router.h"

#include <algorithm>

#include "engine/base/service.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/gui/control.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 0.02f;  ///< Of the screen's width.

/// Even while the input is reserved: what covers the game is interface too, and catches the finger first.
const InputQueue::Frame& Finger() {
    return Service<InputQueue>().Actual();
}

/// The Listeners of the nearest object, from `object` upwards, that has any.
template <class Listener>
std::vector<Ref<Component>> NearestListeners(Ref<Object> object) {
    std::vector<Ref<Component>> found;
    for (; object && found.empty(); object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Listener*>(&*component)) found.emplace_back(*component);
        }
    }
    return found;
}

template <class Listener, class... Params, class... Args>
void Tell(const Ref<Component>& component, void (Listener::*method)(Params...), const Args&... args) {
    // An empty reference gives a null listener, so callers need not check whether there is anyone
    // to tell.
    if (auto* listener = dynamic_cast<Listener*>(component.Get())) {
        component->Guarded([&] { (listener->*method)(args...); });
    }
}

}  // namespace

Ref<Object> PointerRouter::ClickTargetOf(Ref<Object> hit) {
    const auto listeners = NearestListeners<PointerClickListener>(hit);
    return listeners.empty() ? nullptr : &listeners.front()->object();
}

void PointerRouter::Update() {
    const InputQueue::Frame& finger = Finger();
    event.position = finger.position;
    wasOverInterface.reset();
    if (finger.wentDown || finger.wentUp) {
        const Ref<Object> hit = HitTest(event.position);
        // Noted before any listener runs, since a listener may close or open what lies under the
        // finger.
        wasOverInterface = static_cast<bool>(hit);
        finger.wentDown ? Press(hit) : Release(hit);
    } else if (finger.isHeld) {
        Hold();
    }
}

bool PointerRouter::IsOverInterface() const {
    return wasOverInterface ? *wasOverInterface : static_cast<bool>(HitTest(Finger().position));
}

void PointerRouter::Press(Ref<Object> hit) {
    event.pressPosition = event.position;
    // Must be set before SetPressed, which tells this target's listeners. For the same reason it
    // is cleared only after SetPressed(false).
    clickTarget = ClickTargetOf(hit);
    SetPressed(true);
    const auto draggable = NearestListeners<PointerDragListener>(hit);
    dragged = draggable.empty() ? nullptr : draggable.front();
    isDragging = false;
    Tell(dragged, &PointerDragListener::OnGrabbed);
}

void PointerRouter::Hold() {
    // It gets no OnLetGo from here; a ScrollView lets go by itself when it is disabled.
    if (dragged && !dragged->IsActiveAndEnabled()) dragged = {};
    // Once true it stays so until the next press, even if the finger returns. On a screen 1000
    // pixels wide the finger must move more than 20. Without a drag listener, no distance cancels
    // the click.
    isDragging |= dragged && Distance(event.position, event.pressPosition) > kDragThreshold * screen::Width();
    if (isDragging) Tell(dragged, &PointerDragListener::OnDragged, event);

    if (clickTarget && (isDragging || !clickTarget->IsActiveInTree())) {
        SetPressed(false);
        clickTarget = {};
    }
    // Sliding off the target and back again releases and presses it, as long as the click is not
    // cancelled.
    if (clickTarget) SetPressed(ClickTargetAt(event.position) == clickTarget);
}

void PointerRouter::Release(Ref<Object> hit) {
    SetPressed(false);
    Tell(std::exchange(dragged, {}), &PointerDragListener::OnLetGo);
    const Ref<Object> target = std::exchange(clickTarget, {});
    // A drag has emptied the target by now, and a release over another object is no click.
    if (!target || ClickTargetOf(hit) != target) return;

    // A control acts last, so that the others find it as the player saw it.
    auto listeners = NearestListeners<PointerClickListener>(target);
    // Stable, so that within each group the listeners keep the order of their components.
    std::ranges::stable_partition(listeners, [](const Ref<Component>& listener) { return !listener.As<Control>(); });
    for (const Ref<Component>& listener : listeners) Tell(listener, &PointerClickListener::OnPointerClick, event);
}

void PointerRouter::SetPressed(bool isPressed) {
    // The flag is updated even without a target, and only a change is reported, so Hold may call
    // this each frame.
    if (std::exchange(this->isPressed, isPressed) == isPressed || !clickTarget) return;
    for (const Ref<Component>& component : clickTarget->GetComponents<Component>()) {
        // It does not ask whether the object is active: a target that was deactivated while
        // pressed must still hear that the press is over.
        if (component->IsEnabled()) Tell(component, &PointerClickListener::OnPressedChanged, isPressed);
    }
}

}  // namespace engine
