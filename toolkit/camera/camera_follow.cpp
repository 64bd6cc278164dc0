#include "toolkit/camera/camera_follow.h"

#include "core/game/settings/game_settings.h"
#include "engine/assets/describe.h"
#include "engine/device/screen.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/texture.h"

namespace game {
namespace {

constexpr float kCameraZ = -10;

float ScreenAspect() {
    return static_cast<float>(engine::screen::Width()) / engine::screen::Height();
}

}  // namespace

void CameraFollow::Describe(engine::Schema<CameraFollow>& schema) {
    schema.Field("target", &CameraFollow::target);
    schema.Field("altTargets", &CameraFollow::altTargets);
    schema.Field("targetRadius", &CameraFollow::targetRadius);
    schema.Field("center", &CameraFollow::center);
    schema.Field("targetArea", &CameraFollow::targetArea);
    schema.Field("ceilingHeight", &CameraFollow::ceilingHeight);
    schema.Field("cam", &CameraFollow::cam);
    schema.Field("rb2d", &CameraFollow::rb2d);
    schema.Field("tex", &CameraFollow::tex);
    schema.Field("showGUI", &CameraFollow::showGUI);
}

void CameraFollow::OnCreated() {
    if (!cam) cam = object().GetComponent<engine::Camera>();
    if (!rb2d) rb2d = object().GetComponent<engine::RigidBody2D>();

    const GameSettings::CameraFocusSettings& settings = GameSettings::CameraFocus();
    orthoLimits = {settings.cameraMinOrtho, settings.cameraMaxOrtho};
    followDampX = settings.cameraDampX;
    followDampY = settings.cameraDampY;
    orthoDamp = settings.cameraDampOrtho;
    engine::DebugLines::OnDraw().Subscribe(this, &CameraFollow::DrawAreas);
}

void CameraFollow::LockViewOnTarget(float ortho, float duration, float fadeInDuration, float fadeOutDuration,
                                    int priority) {
    LockedView view;
    view.LockViewOnTarget(target, ortho, duration, fadeInDuration, fadeOutDuration);
    AddLock(std::move(view), priority);
    if (fadeInDuration < 0 && target) JumpTo(target->Position(), ortho);
}

void CameraFollow::LockViewAtPosition(engine::Vec2 position, float ortho, float duration, float fadeInDuration,
                                      float fadeOutDuration, int priority) {
    LockedView view;
    view.LockViewAtPos(position, ortho, duration, fadeInDuration, fadeOutDuration);
    AddLock(std::move(view), priority);
    if (fadeInDuration < 0) JumpTo(position, ortho);
}

void CameraFollow::AddLock(LockedView view, int priority) {
    view.priority = priority;
    lockedViews.insert(std::ranges::upper_bound(lockedViews, priority, {}, &LockedView::priority), std::move(view));
}

void CameraFollow::JumpTo(engine::Vec2 position, float ortho) {
    rb2d->SetPose(position, rb2d->Angle());
    transform().SetPosition({position, kCameraZ});
    cam->orthographicSize = ortho;
}

void CameraFollow::OnPhysicsStep() {
    engine::Vec2 position = rb2d->Position();
    float ortho = cam->orthographicSize;
    if (target) {
        FrameTarget();
        Follow(position, ortho);
    } else {
        std::erase_if(lockedViews, std::mem_fn(&LockedView::isLockedToTarget));
    }

    for (LockedView& view : lockedViews) {
        view.UpdateWeight();
        if (view.isViewLocked()) view.GetBlendedPosAndOrtho(position, ortho);
    }
    std::erase_if(lockedViews, std::not_fn(&LockedView::isViewLocked));

    rb2d->MoveTo(position);
    cam->orthographicSize = ortho;
}

engine::Vec2 CameraFollow::FocusShare() const {
    return {targetArea.x > 0 ? targetArea.x : 1, targetArea.y > 0 ? targetArea.y : 1};
}

engine::Rect CameraFollow::FocusArea() const {
    const engine::Vec2 heightLimits = orthoLimits * (2 * FocusShare().y);
    engine::Vec2 min = target->Position() - targetRadius;
    engine::Vec2 max = target->Position() + targetRadius;
    for (const engine::Ref<engine::RigidBody2D>& other : altTargets) {
        if (!other) continue;
        max.y = std::max(max.y, other->Position().y);
        min.y = std::max(std::min(min.y, other->Position().y), max.y - heightLimits.y);
    }
    max.y = std::max(max.y, min.y + heightLimits.x);
    return engine::Rect::FromCorners(min, max);
}

void CameraFollow::FrameTarget() {
    const engine::Vec2 share = FocusShare();
    focusArea = FocusArea();

    shapedArea = focusArea;
    shapedArea.width = focusArea.height * share.x * ScreenAspect() / share.y;
    shapedArea.x = focusArea.Center().x - shapedArea.width / 2;

    const engine::Vec2 size = shapedArea.Size() / share;
    const engine::Vec2 corner = shapedArea.Center() - engine::Vec2(0.5f + center.x, 0.5f - center.y) * size;
    screenArea = engine::Rect::FromCorners(corner, corner + size);

    currentScreenArea = screenArea;
    currentScreenArea.x = std::max(corner.x, 0.0f);
    currentScreenArea.y = std::min(corner.y, ceilingHeight - size.y);
}

void CameraFollow::Follow(engine::Vec2& position, float& ortho) const {
    const engine::Vec2 goal = currentScreenArea.Center();
    ortho = engine::Lerp(ortho, currentScreenArea.height / 2, 1 - orthoDamp);
    position.x = std::max(engine::Lerp(position.x, goal.x, 1 - followDampX), ortho * ScreenAspect());
    position.y = engine::Lerp(position.y, goal.y, 1 - followDampY);
}

void CameraFollow::DrawAreas(engine::DebugLines& lines) {
    if (!target || !IsActiveAndEnabled()) return;
    lines.Rectangle(focusArea, engine::Color::Hex(0x0000FF));
    lines.Rectangle(shapedArea, engine::Color::Hex(0x00FFFF));
    lines.Rectangle(screenArea, engine::Color::Hex(0xFFFF00));
}

}  // namespace game
