#include "core/framework/input_manager.h"

#include "engine/base/service.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/gui/pointer.h"
#include "engine/scene/object.h"

namespace game {
namespace {

struct InputState {
    engine::Ref<InputManager> instance;
    bool clickedUIElement = false;
};

/// The main camera's viewport is the whole screen.
engine::Vec2 Finger() {
    return engine::input::PointerPosition() / engine::Vec2(engine::screen::Size());
}

engine::Vec2 Oriented(engine::Vec2 movement, bool reverseY) {
    return {movement.x, reverseY ? -movement.y : movement.y};
}

/// How far the finger is from `anchor`, which a press moves to it.
engine::Vec2 OffsetFrom(engine::Vec2& anchor) {
    if (engine::input::PointerWentDown()) anchor = Finger();
    return engine::input::PointerIsHeld() ? Finger() - anchor : engine::Vec2();
}

}  // namespace

engine::Ref<InputManager> InputManager::Instance() {
    return engine::Service<InputState>().instance;
}

bool InputManager::clickedUIElement() {
    return engine::Service<InputState>().clickedUIElement;
}

engine::Vec2 InputManager::GetDeltaViewPortInput(bool reverseY) {
    return Oriented(Instance()->mouseDragDelta, reverseY);
}

engine::Vec2 InputManager::GetJoyStickMovement(bool reverseY) {
    return Oriented(OffsetFrom(Instance()->joyStickMousePos), reverseY);
}

engine::Vec2 InputManager::GetMoveableJoyStick(float maxSize) {
    const float aspect = static_cast<float>(engine::screen::Width()) / static_cast<float>(engine::screen::Height());
    const engine::Vec2 reach{maxSize, maxSize * aspect};
    engine::Vec2& anchor = Instance()->moveableJoystickPos;
    const engine::Vec2 offset = OffsetFrom(anchor);
    const engine::Vec2 tilt = glm::clamp(offset, -reach, reach);
    anchor += offset - tilt;
    return tilt / reach;
}

void InputManager::OnCreated() {
    if (Instance()) {
        engine::DestroyComponent(this);
    } else {
        engine::Service<InputState>().instance = this;
    }
}

void InputManager::OnFrame() {
    bool& clickedUIElement = engine::Service<InputState>().clickedUIElement;
    if (engine::input::PointerWentDown() && engine::IsPointerOverInterface()) clickedUIElement = true;
    if (engine::input::PointerWentUp()) clickedUIElement = false;

    mouseDragDelta = OffsetFrom(mousePositionLastFrame);
    mousePositionLastFrame = Finger();
}

}  // namespace game
