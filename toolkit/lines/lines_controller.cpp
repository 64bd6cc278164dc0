#include "toolkit/lines/lines_controller.h"

#include "core/framework/utilities/ray_cast_util.h"
#include "engine/assets/describe.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "toolkit/lines/line_controller.h"

namespace game {
namespace {

constexpr float kShortestMove = 0.01f;

}  // namespace

void LinesController::Describe(engine::Schema<LinesController>& schema) {
    schema.Field("lineTemplate", &LinesController::lineTemplate);
}

void LinesController::OnCreated() {
    cam = engine::Camera::Main();
}

void LinesController::OnFrame() {
    if (engine::input::PointerWentDown()) {
        currentLine = engine::Instantiate(*lineTemplate, object());
        currentLine->object().SetActive(true);
        Extend(GetWorldPos());
    }
    if (!currentLine) return;

    if (engine::input::PointerIsHeld()) {
        const engine::Vec3 point = GetWorldPos();
        if (engine::Distance(point, lastPos) > kShortestMove) Extend(point);
    }
    if (engine::input::PointerWentUp()) {
        currentLine->FinishLine();
        currentLine = nullptr;
    }
}

void LinesController::Extend(const engine::Vec3& point) {
    lastPos = point;
    currentLine->AddPoint(point);
}

engine::Vec3 LinesController::GetWorldPos() const {
    const engine::Plane plane = engine::Plane::Through(transform().LocalPosition(), transform().Forward());
    engine::Vec3 hit;
    const bool isHit = RayCastUtil::GetScreenToWorldPosition(engine::input::PointerPosition(), hit, *cam, plane);
    return isHit ? transform().ToLocal(hit) : engine::Vec3();
}

}  // namespace game
