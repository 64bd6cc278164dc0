#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace game {

/// The finger's drag, in viewport units: 0 to 1 across the screen from its bottom left.
class InputManager : public engine::Component {
public:
    /// Empty until the scene's has been created.
    static engine::Ref<InputManager> Instance();
    /// Whether the current press began on the interface.
    static bool clickedUIElement();

    /// The movement since the previous frame; zero in the frame of the press and while nothing is held.
    static engine::Vec2 GetDeltaViewPortInput(bool reverseY = false);

    // These two follow the finger only in the frames in which they are called.

    /// From where the press began to the finger.
    static engine::Vec2 GetJoyStickMovement(bool reverseY = false);
    /// A stick, -1 to 1 each way, whose centre the finger drags along once it is `maxSize` screen widths away.
    static engine::Vec2 GetMoveableJoyStick(float maxSize);

private:
    static constexpr int kFrameOrder = -1000;  ///< Before anything that reads it.

    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    int FrameOrder() const override { return kFrameOrder; }

    engine::Vec2 Finger() const;
    /// How far the finger is from `anchor`, which a press moves to it.
    engine::Vec2 OffsetFrom(engine::Vec2& anchor) const;

    engine::Ref<engine::Camera> mainCam;
    engine::Vec2 mousePositionLastFrame;
    engine::Vec2 mouseDragDelta;
    engine::Vec2 joyStickMousePos;
    engine::Vec2 moveableJoystickPos;

    // Nothing reads this.
    engine::Vec2 moveableJoystickLastFrame;
};

}  // namespace game
