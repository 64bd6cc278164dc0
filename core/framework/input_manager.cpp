/*
 * Reads the pointer once per frame for the drag, and on request for the two joysticks. All three
 * measure from an anchor that a press resets, through OffsetFrom. The getters dereference the
 * instance, so one must exist before they are called.
 */
#include "core/framework/input_manager.h"

#include "engine/base/service.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/gui/pointer.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace game {
namespace {

struct InputState {
    engine::Ref<InputManager> _instance;
    bool clickedUIElement = false;
};

engine::Vec2 Oriented(engine::Vec2 movement, bool reverseY) {
    return {movement.x, reverseY ? -movement.y : movement.y};
}

}  // namespace

engine::Ref<InputManager> InputManager::Instance() {
    return engine::Service<InputState>()._instance;
}

bool InputManager::clickedUIElement() {
    return engine::Service<InputState>().clickedUIElement;
}

engine::Vec2 InputManager::GetDeltaViewPortInput(bool reverseY) {
    return Oriented(Instance()->mouseDragDelta, reverseY);
}

engine::Vec2 InputManager::GetJoyStickMovement(bool reverseY) {
    return Oriented(Instance()->OffsetFrom(Instance()->joyStickMousePos), reverseY);
}

engine::Vec2 InputManager::GetMoveableJoyStick(float maxSize) {
    const float aspect = static_cast<float>(engine::screen::Width()) / static_cast<float>(engine::screen::Height());
    // Viewport units differ in length across and up, hence the aspect. On a 1000 by 2000 screen,
    // maxSize 0.1 gives a reach of 0.1 by 0.05, which is 100 pixels each way.
    const engine::Vec2 reach{maxSize, maxSize * aspect};
    engine::Vec2& anchor = Instance()->moveableJoystickPos;
    const engine::Vec2 offset = Instance()->OffsetFrom(anchor);
    const engine::Vec2 tilt = glm::clamp(offset, -reach, reach);
    // Moves the stored anchor by the excess: an offset of 0.15 against a reach of 0.1 shifts it by
    // 0.05 and returns 1.
    anchor += offset - tilt;
    return tilt / reach;
}

void InputManager::OnCreated() {
    if (Instance()) {
        engine::DestroyComponent(this);
    } else {
        engine::Service<InputState>()._instance = this;
    }
}

void InputManager::OnStart() {
    mainCam = engine::Camera::Main();
}

void InputManager::OnFrame() {
    bool& clickedUIElement = engine::Service<InputState>().clickedUIElement;
    if (engine::input::PointerWentDown() && engine::IsPointerOverInterface()) clickedUIElement = true;
    // Comes second, so a press and release within one frame leaves the flag off.
    if (engine::input::PointerWentUp()) clickedUIElement = false;

    // Must come before the position is overwritten, or the drag would be zero.
    mouseDragDelta = OffsetFrom(mousePositionLastFrame);
    mousePositionLastFrame = Finger();
}

engine::Vec2 InputManager::Finger() const {
    return mainCam->ScreenToViewport(engine::input::PointerPosition());
}

engine::Vec2 InputManager::OffsetFrom(engine::Vec2& anchor) const {
    if (engine::input::PointerWentDown()) anchor = Finger();
    return engine::input::PointerIsHeld() ? Finger() - anchor : engine::Vec2();
}

}  // namespace game
