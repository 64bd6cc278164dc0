// Scooping: the player drags the spoon to the jar once, and then swipes down for each scoop.

#include "level/ingredient/ingredient.h"

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kRestAfterStep = 0.15f;
constexpr float kSnapWithin = 1;
constexpr float kSnappedWithin = 0.01f;

// Shares of the way to where the tool is wanted, each frame.
constexpr float kDragShare = 0.05f;
constexpr float kSnapShare = 0.5f;

const Vec3 kToolAppears{-2, 0, 0};  ///< From where it was.
const Vec3 kToolWaits{-2, 4, 0};    ///< From the point above the bowl, as far as its range allows.
const Vec3 kRangeLow{-3, -1, 0};    ///< From its home, like kRangeHigh.
const Vec3 kRangeHigh{0, 1, 0};

}  // namespace

void Ingredient::HandToolToPlayer() {
    engine::Transform& tool = toolPivot->transform();
    toolParent = toolPivot->Parent();
    toolLocalPos = tool.LocalPosition();
    toolLocalRot = tool.LocalRotation();
    toolWantedPos = animStepsMoveToPos + kToolWaits;
    toolPivot->SetParent(object());
    tool.SetPosition(tool.Position() + kToolAppears);
}

Vec3 Ingredient::ToolHome() const {
    return toolParent->transform().ToWorld(toolLocalPos);
}

void Ingredient::AnimationStepsSwipe() {
    if (swipingIsDone || engine::time::Now() - lastStepCompleteTime < kRestAfterStep) return;

    if (toolPivot && !didMoveTool) DragTool();
    if (toolPivot && didMoveTool && !snapToolToPos) SnapTool();
    if (IsToolInPlace()) Scoop();
}

void Ingredient::DragTool() {
    const std::optional<Vec3> hit = PointerHit();
    if (engine::input::PointerWentDown()) {
        isPressing = true;
        if (hit) dragToolOffset = *hit - toolPivot->transform().Position();
    }
    if (isPressing && engine::input::PointerIsHeld() && hit) toolWantedPos = *hit - dragToolOffset;

    // What the limits take off goes into the offset, so that the tool answers at once when the finger turns back.
    const Vec3 limited = glm::clamp(toolWantedPos, ToolHome() + kRangeLow, ToolHome() + kRangeHigh);
    dragToolOffset += toolWantedPos - limited;
    didMoveTool = MoveTool(limited, kDragShare) < kSnapWithin;
}

void Ingredient::SnapTool() {
    if (MoveTool(ToolHome(), kSnapShare) >= kSnappedWithin) return;

    toolPivot->SetParent(toolParent);
    toolPivot->transform().SetLocalPosition(toolLocalPos);
    toolPivot->transform().SetLocalRotation(toolLocalRot);
    snapToolToPos = true;
    isPressing = false;
}

float Ingredient::MoveTool(const Vec3& wanted, float share) {
    toolWantedPos = wanted;
    engine::Transform& tool = toolPivot->transform();
    tool.SetPositionAndRotation(engine::Lerp(tool.Position(), wanted, share),
                                toolParent->transform().Rotation() * toolLocalRot);
    return engine::Distance(tool.Position(), ToolHome());
}

void Ingredient::Scoop() {
    if (engine::input::PointerWentDown()) isPressing = true;
    if (IsWorkingOnStep()) {
        const engine::Vec2 back = (lastMousePos - engine::input::PointerPosition()) / float(engine::screen::Height());
        const engine::Vec2 swipe{back.x, std::max(back.y, 0.0f)};
        const float most = maxSwipeSpeed * engine::time::FrameTime();
        AdvanceStep(std::min(engine::Length(swipe) * completionSpeed, most), swipe.y * completionSpeed);
    }
    if (engine::input::PointerWentUp() && isPressing) FinishStepIfDropped();
}

}  // namespace game
