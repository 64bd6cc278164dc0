#pragma once

#include <memory>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "toolkit/camera/locked_view.h"

namespace engine {
class Camera;
class DebugLines;
class Texture;
}  // namespace engine

namespace game {

/// An orthographic camera for a side-on game, carried by a kinematic 2D body. It frames its target in a chosen part of
/// the screen, never shows what lies left of x = 0 or above the ceiling, and gives way to locks.
class CameraFollow : public engine::Component {
public:
    static void Describe(engine::Schema<CameraFollow>& schema);

    /// A negative fade-in also puts the camera there at once. Of several locks, the highest priority wins.
    void LockViewOnTarget(float ortho, float duration, float fadeInDuration, float fadeOutDuration, int priority = 0);
    void LockViewAtPosition(engine::Vec2 position, float ortho, float duration, float fadeInDuration,
                            float fadeOutDuration, int priority = 0);
    void ClearAllViewLocks() { lockedViews.clear(); }

    engine::Ref<engine::RigidBody2D> target;
    std::vector<engine::Ref<engine::RigidBody2D>> altTargets;  ///< Kept in view by their height only.
    float targetRadius = 3;
    engine::Vec2 center;      ///< Where the focus sits on the screen, from -0.5 (left, top) to 0.5.
    engine::Vec2 targetArea;  ///< The share of the screen that the focus fills; 0 counts as all of it.
    float ceilingHeight = 400;

    // From the game's settings. A damping is the share of the way that is left after a step.
    float orthoDamp = 0.2f;
    float followDampX = 0.2f;
    float followDampY = 0.2f;
    engine::Vec2 orthoLimits;

    std::vector<LockedView> lockedViews;
    engine::Rect currentScreenArea;  ///< What it aims to show, locks aside.

private:
    void OnCreated() override;
    void OnPhysicsStep() override;

    engine::Vec2 FocusShare() const;
    engine::Rect FocusArea() const;
    void FrameTarget();
    void Follow(engine::Vec2& position, float& ortho) const;
    void AddLock(LockedView view, int priority);
    void JumpTo(engine::Vec2 position, float ortho);
    void DrawAreas(engine::DebugLines& lines);

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::RigidBody2D> rb2d;
    engine::Rect focusArea;
    engine::Rect shapedArea;  ///< The focus in the proportions of its part of the screen.
    engine::Rect screenArea;

    // Nothing reads these.
    std::shared_ptr<engine::Texture> tex;
    bool showGUI = true;
};

}  // namespace game
